#pragma once
// One poll as the host makes it: the drivers sharing the pump's port closed, the pump's driver
// connected on `port` when its port is closed, then its poll.

#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/pacing/task.h"

#include <stdexcept>

namespace qem::till::drivers::wayne {

inline forecourt::pacing::Task<> pollAsTheHost(WayneFamily& family, const forecourt::PumpState& pump, int number,
                                               int port)
{
    const auto polling = family.polling(pump.PumpProtocol);
    if (!polling)
        throw std::logic_error("not a Wayne pump");
    for (forecourt::driverkit::PortDevice* sharing : polling->closeBeforePoll)
        if (sharing->portOpen())
            sharing->ClosePort();
    if (!polling->driver->portOpen())
        polling->driver->Connect(port);
    return polling->driver->Poll(number);
}

}  // namespace qem::till::drivers::wayne
