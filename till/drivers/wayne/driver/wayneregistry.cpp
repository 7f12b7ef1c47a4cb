/*
 * Owns the three Wayne drivers and picks one by protocol code, together with the ports that must
 * be closed before it polls.
 */
#include "till/drivers/wayne/driver/wayneregistry.h"

namespace qem::till::drivers::wayne {

// The M70 driver keeps a reference to direct_, so direct_ must stay declared ahead of m70_ in the
// class.
WayneFamily::WayneFamily(forecourt::driverkit::DriverContext& context)
    : direct_(context), directB_(context), m70_(context, readM70Settings(), direct_)
{
}

std::optional<forecourt::driverkit::PumpPolling> WayneFamily::polling(int protocolCode)
{
    forecourt::driverkit::PumpPolling polling;
    switch (protocolCode) {
    case DirCode:
    case IGemCode:
        polling.driver = &direct_;
        polling.closeBeforePoll = {&m70_};
        return polling;
    case DirBCode:
    case IGemBCode:
        polling.driver = &directB_;
        polling.closeBeforePoll = {&m70_};
        return polling;
    case M70Code:
        polling.driver = &m70_;
        polling.closeBeforePoll = {&direct_};
        return polling;
    case M70DCode: polling.driver = &m70_; return polling;
    default: return std::nullopt;
    }
}

void registerWayneDrivers(forecourt::driverkit::DriverRegistry& registry)
{
    // Registers a factory and not a family, so the settings are read only when the registry calls
    // it with a context.
    registry.addFamily(
        [](forecourt::driverkit::DriverContext& context) { return std::make_unique<WayneFamily>(context); });
}

}  // namespace qem::till::drivers::wayne
