#include "till/drivers/gilbarco/driver/gilregistry.h"

#include "till/drivers/gilbarco/looptiming.h"

namespace qem::gilbarco {

namespace {

constexpr int gilSharedKindSelector = 1;

}  // namespace

GilbarcoFamily::GilbarcoFamily(DriverContext& context)
    : shared_{readGilbarcoSettings(), {}}, loopA_(context, shared_), loopB_(context, shared_)
{
}

std::optional<PumpPolling> GilbarcoFamily::polling(int protocolCode)
{
    if (protocolCode != LoopACode && protocolCode != LoopBCode)
        return std::nullopt;
    PumpPolling polling;
    polling.driver = protocolCode == LoopACode ? static_cast<PumpDriver*>(&loopA_) : &loopB_;
    return polling;
}

bool GilbarcoFamily::openInterface(const InterfaceOpening& opening)
{
    if (opening.kind == "Gilbarco-Single Loop" ||
        (opening.kind == "Gilbarco/AGW - SPD/MPD" && opening.selector == gilSharedKindSelector)) {
        loopA_.Connect(opening.port);
        return true;
    }
    if (opening.kind == "Gilbarco" || opening.kind == "GilbarcoB") {
        if (isLoopRate(opening.lineRate))
            (opening.kind == "Gilbarco" ? static_cast<GilProtLoop&>(loopA_) : loopB_).setLineRate(opening.lineRate);
        return true;
    }
    return false;
}

void registerGilbarcoDrivers(DriverRegistry& registry)
{
    registry.addFamily([](DriverContext& context) { return std::make_unique<GilbarcoFamily>(context); });
}

}  // namespace qem::gilbarco
