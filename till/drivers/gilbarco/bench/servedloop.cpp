#include "till/drivers/gilbarco/bench/servedloop.h"

#include "till/drivers/gilbarco/bench/threadcpu.h"

#include <string>

namespace qem::gilbarco::bench {

ServedLoop::ServedLoop(tPort port) : device_(port) {}

void ServedLoop::sleepFor(std::chrono::milliseconds duration)
{
    manual_.sleepFor(duration);
    const auto start = threadCpuTime();
    serve(duration);
    simulatorCpu_ += threadCpuTime() - start;
}

void ServedLoop::serve(std::chrono::milliseconds duration)
{
    // The driver pauses 20 ms or more after each byte it sends; only those pauses wait (blocked,
    // so without CPU) for the pty to hand the byte across.
    constexpr std::chrono::milliseconds afterSending{20};
    const std::string written =
        duration >= afterSending ? device_.readFromComponent(1, afterSending) : device_.drainFromComponent();
    if (written.empty())
        return;
    const Bytes back =
        loop.exchange(ByteView(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()));
    wireBytes_ += back.size();
    device_.sendToComponent(std::string(back.begin(), back.end()));
}

}  // namespace qem::gilbarco::bench
