/*
 * Keeps a time that moves only when a caller moves it, and records each sleep. Every method takes
 * the same mutex, so a reader never sees a sleep recorded without the time it added.
 */
#include "platform/clock/manualclock.h"

namespace qem::clock {

ManualClock::ManualClock(LocalDateTime start) : now_(start) {}

LocalDateTime ManualClock::now() const
{
    std::lock_guard lock(mutex_);
    return now_;
}

void ManualClock::sleepFor(std::chrono::milliseconds duration)
{
    std::lock_guard lock(mutex_);
    sleeps_.push_back(duration);
    now_ += duration;
}

void ManualClock::set(LocalDateTime value)
{
    std::lock_guard lock(mutex_);
    now_ = value;
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    std::lock_guard lock(mutex_);
    now_ += duration;
}

// Returns a copy made under the lock, so a worker may go on sleeping while the test inspects it.
std::vector<std::chrono::milliseconds> ManualClock::sleeps() const
{
    std::lock_guard lock(mutex_);
    return sleeps_;
}

}  // namespace qem::clock
