#pragma once
// A clock that stands still and serves the loop whenever the host pauses, so the pumps answer as
// they would during the wait and no test sleeps. It keeps every byte the host put on the line.

#include "platform/clock/manualclock.h"
#include "testing/pty/ptypair.h"
#include "testing/simulators/gilbarco/loopsimulator.h"

#include <cstddef>

namespace qem::testing::gilbarco {

class ServingClock final : public Clock {
public:
    ServingClock(PtyPair& line, LoopSimulator& loop) : line_(line), loop_(loop) {}

    LocalDateTime now() const override { return manual.now(); }
    void sleepFor(std::chrono::milliseconds duration) override;

    ManualClock manual;
    Bytes wire;                     // what the host wrote, in order
    std::size_t carriedBack = 0;  // bytes the loop carried back: echoes and answers

private:
    PtyPair& line_;
    LoopSimulator& loop_;
};

}  // namespace qem::testing::gilbarco
