/*
 * Gives drivers without these optional operations coroutines that finish without waiting and
 * report that nothing was read.
 */
#include "till/forecourt/driverkit/pumpdriver.h"

namespace qem::till::forecourt::driverkit {

pacing::Task<bool> PumpDriver::ReadHoseShiftTotalisers(int, int)
{
    co_return false;
}

pacing::Task<std::string> PumpDriver::ReadTag(int)
{
    co_return std::string();
}

pacing::Task<> PumpDriver::ResetHoses(int)
{
    co_return;
}

}  // namespace qem::till::forecourt::driverkit
