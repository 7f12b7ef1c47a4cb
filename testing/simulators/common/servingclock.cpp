#include "testing/simulators/common/servingclock.h"

#include <string>

namespace qem::testing {

void ServingClock::sleepFor(std::chrono::milliseconds duration)
{
    manual.sleepFor(duration);
    serve(duration >= serveThreshold_);
}

void ServingClock::serve(bool waitForByte)
{
    const std::string written =
        waitForByte ? line_.readFromComponent(1, serveThreshold_) : line_.drainFromComponent();
    Bytes back;
    if (!written.empty()) {
        const ByteView bytes(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
        wire.insert(wire.end(), bytes.begin(), bytes.end());
        back = loop_.exchange(bytes);
    }
    const Bytes unasked = loop_.unasked();
    back.insert(back.end(), unasked.begin(), unasked.end());
    if (back.empty())
        return;
    carriedBack += back.size();
    line_.sendToComponent(std::string(back.begin(), back.end()));
}

}  // namespace qem::testing
