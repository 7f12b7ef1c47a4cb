#pragma once

#include "platform/clock/clock.h"

namespace qem::clock {

// The machine's local time; sleeping blocks the calling thread.
class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
    void sleepFor(std::chrono::milliseconds duration) override;
};

}  // namespace qem::clock
