#pragma once
// One poll as the host makes it: the drivers sharing the pump's port closed, the pump's driver
// connected on `port` when its port is closed, then its poll.

#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/pacing/task.h"

#include <stdexcept>

namespace qem::wayne {

inline Task<> pollAsTheHost(WayneFamily& family, const PumpState& pump, int number, int port)
{
    const auto polling = family.polling(pump.PumpProtocol);
    if (!polling)
        throw std::logic_error("not a Wayne pump");
    for (PortDevice* sharing : polling->closeBeforePoll)
        if (sharing->portOpen())
            sharing->ClosePort();
    if (!polling->driver->portOpen())
        polling->driver->Connect(port);
    return polling->driver->Poll(number);
}

}  // namespace qem::wayne
