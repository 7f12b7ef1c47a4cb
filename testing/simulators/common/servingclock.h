#pragma once
// A clock that stands still and serves the loop whenever the host pauses, so the pumps answer as
// they would during the wait and no test sleeps. It keeps every byte the host put on the line.
//
// A pty hands a byte across a moment after it was written. A protocol pauses at least some
// time after every byte it sends (its serve threshold): only pauses that long wait (bounded) for
// a byte to come across; shorter ones take what is there.

#include "platform/clock/manualclock.h"
#include "testing/pty/ptypair.h"
#include "testing/simulators/common/simulatedloop.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace qem::testing::simulators::common {

class ServingClock final : public clock::Clock {
public:
    ServingClock(pty::PtyPair& line, SimulatedLoop& loop, std::chrono::milliseconds serveThreshold)
        : first_{line, loop, serveThreshold}
    {
    }

    // Serves another line at the same pauses, with its own threshold (a tag reader beside the
    // pump loop); its bytes are not kept in `wire`. Both must outlive the clock.
    void serveAlso(pty::PtyPair& line, SimulatedLoop& loop, std::chrono::milliseconds serveThreshold);

    clock::LocalDateTime now() const override { return manual.now(); }
    void sleepFor(std::chrono::milliseconds duration) override;
    // Serves what the host wrote after its last pause, for a protocol whose exchange ends on a
    // byte sent without one.
    void serveLastBytes();

    clock::ManualClock manual;
    Bytes wire;                     // what the host wrote, in order
    std::size_t carriedBack = 0;  // bytes the loop carried back: echoes and answers

private:
    struct ServedLine {
        pty::PtyPair& line;
        SimulatedLoop& loop;
        std::chrono::milliseconds serveThreshold;
    };
    // Answers what the host wrote on the line; returns what it wrote.
    Bytes serve(const ServedLine& served, bool waitForByte);

    ServedLine first_;
    std::vector<ServedLine> others_;
};

}  // namespace qem::testing::simulators::common
