#include "till/drivers/agw/driver/agwregistry.h"

namespace qem::agw {

AgwFamily::AgwFamily(DriverContext& context)
    : shared_{readAgwSettings(), {}}, loopOne_(context, shared_), loopTwo_(context, shared_)
{
}

std::optional<PumpPolling> AgwFamily::polling(int protocolCode)
{
    if (protocolCode != LoopOneCode && protocolCode != LoopTwoCode)
        return std::nullopt;
    PumpPolling polling;
    polling.driver = protocolCode == LoopOneCode ? static_cast<PumpDriver*>(&loopOne_) : &loopTwo_;
    return polling;
}

bool AgwFamily::openInterface(const InterfaceOpening& opening)
{
    if (opening.kind != "Gilbarco/AGW - SPD/MPD" || opening.selector != SharedKindSelector)
        return false;
    loopOne_.Connect(opening.port);
    return true;
}

void registerAgwDrivers(DriverRegistry& registry)
{
    registry.addFamily([](DriverContext& context) { return std::make_unique<AgwFamily>(context); });
}

}  // namespace qem::agw
