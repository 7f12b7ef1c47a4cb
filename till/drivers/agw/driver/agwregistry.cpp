/*
 * Builds both AGW loops on one set of shared settings, hands out the loop that goes with a
 * protocol code, and opens the port when the shared interface kind comes with the AGW selector.
 */
#include "till/drivers/agw/driver/agwregistry.h"

namespace qem::till::drivers::agw {

// shared_ is declared before the loops, so it is built before they are handed it and destroyed
// after them.
AgwFamily::AgwFamily(forecourt::driverkit::DriverContext& context)
    : shared_{readAgwSettings(), {}}, loopOne_(context, shared_), loopTwo_(context, shared_)
{
}

std::optional<forecourt::driverkit::PumpPolling> AgwFamily::polling(int protocolCode)
{
    if (protocolCode != LoopOneCode && protocolCode != LoopTwoCode)
        return std::nullopt;
    forecourt::driverkit::PumpPolling polling;
    polling.driver =
        protocolCode == LoopOneCode ? static_cast<forecourt::driverkit::PumpDriver*>(&loopOne_) : &loopTwo_;
    return polling;
}

bool AgwFamily::openInterface(const forecourt::driverkit::InterfaceOpening& opening)
{
    if (opening.kind != "Gilbarco/AGW - SPD/MPD" || opening.selector != SharedKindSelector)
        return false;
    loopOne_.Connect(opening.port);
    return true;
}

void registerAgwDrivers(forecourt::driverkit::DriverRegistry& registry)
{
    registry.addFamily(
        [](forecourt::driverkit::DriverContext& context) { return std::make_unique<AgwFamily>(context); });
}

}  // namespace qem::till::drivers::agw
