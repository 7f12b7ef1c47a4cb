#pragma once
// The pump file writes a driver hands to its pacer, run at once and timed, so that a benchmark
// can tell what the till's pacer would take off the forecourt's thread.

#include "platform/clock/clock.h"
#include "till/forecourt/pacing/pacer.h"

#include <chrono>

namespace qem::till::forecourt::driverkit::bench {

class HandOffTimer {
public:
    // Runs `work` at once on this thread and adds its CPU time.
    void run(pacing::Pacer::HandedOff& work);
    std::chrono::nanoseconds spent() const { return spent_; }

private:
    std::chrono::nanoseconds spent_{0};
};

// Waits every pause at once on `clock` and runs hand-offs through `timer`.
class TimedClockPacer final : public pacing::Pacer {
public:
    TimedClockPacer(clock::Clock& clock, HandOffTimer& timer) : clock_(clock), timer_(timer) {}

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;
    std::unique_ptr<Pending> runElsewhere(std::shared_ptr<HandedOff> work, std::coroutine_handle<> waiting) override;

private:
    clock::Clock& clock_;
    HandOffTimer& timer_;
};

}  // namespace qem::till::forecourt::driverkit::bench
