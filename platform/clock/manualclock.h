#pragma once
// A clock for tests: it stands still until set or advanced, and sleeping advances it at once.
// Safe to share between a test and a worker thread it starts.

#include "platform/clock/clock.h"

#include <mutex>
#include <vector>

namespace qem::clock {

class ManualClock final : public Clock {
public:
    explicit ManualClock(LocalDateTime start = makeLocalDateTime({2024, 1, 1, 8, 0, 0, 0}));

    LocalDateTime now() const override;
    void sleepFor(std::chrono::milliseconds duration) override;

    void set(LocalDateTime value);
    void advance(std::chrono::milliseconds duration);

    // Every pause asked for, in order, so a test can pin the waits a protocol prescribes.
    std::vector<std::chrono::milliseconds> sleeps() const;

private:
    mutable std::mutex mutex_;
    LocalDateTime now_;
    std::vector<std::chrono::milliseconds> sleeps_;
};

}  // namespace qem::clock
