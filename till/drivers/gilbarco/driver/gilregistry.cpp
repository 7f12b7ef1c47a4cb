/*
 * Ties the two loop drivers to the driver registry. A factory builds one family per context;
 * polling then maps a protocol code to a loop, and openInterface either connects loop A or just
 * sets a loop's line rate, depending on the interface kind.
 */
#include "till/drivers/gilbarco/driver/gilregistry.h"

#include "till/drivers/gilbarco/looptiming.h"

namespace qem::till::drivers::gilbarco {

namespace {

constexpr int gilSharedKindSelector = 1;

}  // namespace

// Both loops keep a reference to shared_, so it must stay declared before them: members are built
// in declaration order.
GilbarcoFamily::GilbarcoFamily(forecourt::driverkit::DriverContext& context)
    : shared_{readGilbarcoSettings(), {}}, loopA_(context, shared_), loopB_(context, shared_)
{
}

std::optional<forecourt::driverkit::PumpPolling> GilbarcoFamily::polling(int protocolCode)
{
    if (protocolCode != LoopACode && protocolCode != LoopBCode)
        return std::nullopt;
    forecourt::driverkit::PumpPolling polling;
    polling.driver = protocolCode == LoopACode ? static_cast<forecourt::driverkit::PumpDriver*>(&loopA_) : &loopB_;
    return polling;
}

bool GilbarcoFamily::openInterface(const forecourt::driverkit::InterfaceOpening& opening)
{
    if (opening.kind == "Gilbarco-Single Loop" ||
        (opening.kind == "Gilbarco/AGW - SPD/MPD" && opening.selector == gilSharedKindSelector)) {
        // True means the kind belongs to this family, not that the port opened; Connect returns
        // nothing to tell.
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

void registerGilbarcoDrivers(forecourt::driverkit::DriverRegistry& registry)
{
    registry.addFamily(
        [](forecourt::driverkit::DriverContext& context) { return std::make_unique<GilbarcoFamily>(context); });
}

}  // namespace qem::till::drivers::gilbarco
