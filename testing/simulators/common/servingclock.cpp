/*
 * Each pause moves the manual clock and then serves the first line and the added ones in turn.
 * Only the first line's traffic is kept in the wire record and the count of bytes carried back.
 */
#include "testing/simulators/common/servingclock.h"

#include <string>

namespace qem::testing::simulators::common {

void ServingClock::serveAlso(pty::PtyPair& line, SimulatedLoop& loop, std::chrono::milliseconds serveThreshold)
{
    others_.push_back({line, loop, serveThreshold});
}

void ServingClock::sleepFor(std::chrono::milliseconds duration)
{
    manual.sleepFor(duration);
    // With a threshold of 5 ms, a pause of 5 ms waits up to 5 ms of real time for a byte, while
    // one of 4 ms only drains the pty.
    const Bytes written = serve(first_, duration >= first_.serveThreshold);
    wire.insert(wire.end(), written.begin(), written.end());
    for (const auto& other : others_)
        serve(other, duration >= other.serveThreshold);
}

void ServingClock::serveLastBytes()
{
    const Bytes written = serve(first_, true);
    wire.insert(wire.end(), written.begin(), written.end());
    for (const auto& other : others_)
        serve(other, true);
}

Bytes ServingClock::serve(const ServedLine& served, bool waitForByte)
{
    const std::string text =
        waitForByte ? served.line.readFromComponent(1, served.serveThreshold) : served.line.drainFromComponent();
    const Bytes written(text.begin(), text.end());
    Bytes back = written.empty() ? Bytes{} : served.loop.exchange(written);
    const Bytes unasked = served.loop.unasked();
    back.insert(back.end(), unasked.begin(), unasked.end());
    if (!back.empty()) {
        // Told apart by address, so callers must pass the member itself and not a copy.
        if (&served == &first_)
            carriedBack += back.size();
        served.line.sendToComponent(std::string(back.begin(), back.end()));
    }
    return written;
}

}  // namespace qem::testing::simulators::common
