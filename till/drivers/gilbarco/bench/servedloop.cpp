/*
 * Lets the simulated loop run inside the driver's own pauses and charges the CPU time spent there
 * to the simulator.
 */
#include "till/drivers/gilbarco/bench/servedloop.h"

#include "till/drivers/gilbarco/bench/threadcpu.h"

namespace qem::gilbarco::bench {

ServedLoop::ServedLoop(tPort port) : device_(port) {}

void ServedLoop::sleepFor(std::chrono::milliseconds duration)
{
    const auto start = threadCpuTime();
    serving_.sleepFor(duration);
    simulatorCpu_ += threadCpuTime() - start;
}

}  // namespace qem::gilbarco::bench
