#include "till/forecourt/driverkit/pumpdriver.h"

namespace qem {

Task<bool> PumpDriver::ReadHoseShiftTotalisers(int, int)
{
    co_return false;
}

Task<std::string> PumpDriver::ReadTag(int)
{
    co_return std::string();
}

Task<> PumpDriver::ResetHoses(int)
{
    co_return;
}

}  // namespace qem
