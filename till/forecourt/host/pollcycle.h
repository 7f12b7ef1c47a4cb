#pragma once
// One pass of the poll thread: while polling is enabled and not stopped, the next pump in turn
// (1 .. PumpCount, then 1 again) is polled: a pause of 5 ms, the poll handed to the main thread
// and waited for, then the pause ThreadSleep. The pauses go through the clock.

#include "platform/clock/clock.h"
#include "till/forecourt/driverkit/pollflags.h"

#include <atomic>
#include <chrono>

namespace qem::till::forecourt::host {

// How the thread reaches the main thread.
class PollHandOver {
public:
    virtual ~PollHandOver() = default;
    // Has the pump polled in the main thread and returns when the poll has ended (or the program
    // ends).
    virtual void pollPump(int pump) = 0;
    // The progress bar, by messages that the main thread serves when it can.
    virtual void resetProgress() = 0;
    virtual void stepProgress() = 0;
};

struct PollCycleSetup {
    driverkit::PollFlags& flags;
    std::atomic<bool>& FirstPollCycle;
    int PumpCount = 0;
    std::chrono::milliseconds ThreadSleep{50};
    clock::Clock& clock;
};

class PollCycle {
public:
    static constexpr std::chrono::milliseconds PauseBeforePoll{5};

    PollCycle(PollCycleSetup setup, PollHandOver& handOver);

    // One pass; false when polling is off or stopped, so that the caller waits for the flags
    // instead of passing again at once. A step that fails with a std::exception costs its pump
    // the poll; anything else is no failure a step can judge and leaves pass() to the thread.
    bool pass();

    // The pump the next step polls.
    int PumpIndex() const { return pumpIndex_; }

private:
    void step();

    PollCycleSetup setup_;
    PollHandOver& handOver_;
    int pumpIndex_ = 1;
};

}  // namespace qem::till::forecourt::host
