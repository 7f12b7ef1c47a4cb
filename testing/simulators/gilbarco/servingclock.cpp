#include "testing/simulators/gilbarco/servingclock.h"

#include <string>

namespace qem::testing::gilbarco {

void ServingClock::sleepFor(std::chrono::milliseconds duration)
{
    manual.sleepFor(duration);
    // The driver pauses 20 ms or more after every byte it sends, so only those pauses wait
    // (bounded) for the pty to hand the byte across; shorter ones take what is there.
    constexpr std::chrono::milliseconds afterSending{20};
    const std::string written =
        duration >= afterSending ? line_.readFromComponent(1, afterSending) : line_.drainFromComponent();
    if (written.empty())
        return;
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    wire.insert(wire.end(), bytes.begin(), bytes.end());
    const Bytes back = loop_.exchange(bytes);
    carriedBack += back.size();
    line_.sendToComponent(std::string(back.begin(), back.end()));
}

}  // namespace qem::testing::gilbarco
