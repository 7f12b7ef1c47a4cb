#pragma once
// Every reading of the time and every pause goes through a Clock, so that tests run on a clock of
// their own and never wait on the real one.

#include "platform/clock/localdatetime.h"

#include <chrono>

namespace qem::clock {

class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalDateTime now() const = 0;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
};

// The machine's clock; one per process.
Clock& systemClock();

}  // namespace qem::clock
