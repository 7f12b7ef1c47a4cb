/*
 * Adds up the thread CPU time spent inside each pause, where the serving clock answers the host,
 * so that measureRound can subtract it; both must therefore run on the same thread.
 */
#include "testing/simulators/common/servedloop.h"

#include "testing/simulators/common/threadcpu.h"

namespace qem::testing::simulators::common {

ServedLoop::ServedLoop(comm::tPort port, SimulatedLoop& loop, std::chrono::milliseconds serveThreshold)
    : device_(port), serving_(device_, loop, serveThreshold)
{
}

void ServedLoop::sleepFor(std::chrono::milliseconds duration)
{
    const auto start = threadCpuTime();
    serving_.sleepFor(duration);
    simulatorCpu_ += threadCpuTime() - start;
}

}  // namespace qem::testing::simulators::common
