#include "till/forecourt/host/pollcycle.h"

#include <exception>

namespace qem::till::forecourt::host {

PollCycle::PollCycle(PollCycleSetup setup, PollHandOver& handOver) : setup_(setup), handOver_(handOver) {}

bool PollCycle::pass()
{
    if (setup_.PumpCount <= 0)
        setup_.flags.setPollingEnabled(false);
    if (!setup_.flags.mayPoll())
        return false;
    try {
        step();
    } catch (const std::exception&) {
        // A failing step costs that pump its poll; the cycle goes on with the next one.
    }
    ++pumpIndex_;
    return true;
}

void PollCycle::step()
{
    if (pumpIndex_ > setup_.PumpCount) {
        pumpIndex_ = 1;
        setup_.FirstPollCycle = false;
    }
    try {
        if (pumpIndex_ == setup_.PumpCount)
            handOver_.resetProgress();
        handOver_.stepProgress();
    } catch (const std::exception&) {
        // The progress bar is a display only.
    }
    setup_.clock.sleepFor(PauseBeforePoll);
    handOver_.pollPump(pumpIndex_);
    if (setup_.ThreadSleep.count() > 0)
        setup_.clock.sleepFor(setup_.ThreadSleep);
}

}  // namespace qem::till::forecourt::host
