/*
 * Carries out a driver's pauses and hand-offs on the calling thread before returning, totalling
 * the CPU time of the handed-off work. Pauses go to the clock and stay out of that total.
 */
#include "till/forecourt/driverkit/bench/timedhandoffs.h"

#include "testing/simulators/common/threadcpu.h"

namespace qem::till::forecourt::driverkit::bench {

void HandOffTimer::run(pacing::Pacer::HandedOff& work)
{
    const auto start = qem::testing::simulators::common::threadCpuTime();
    work.run();
    // Added only after the work returns, so work that throws leaves the total unchanged.
    spent_ += qem::testing::simulators::common::threadCpuTime() - start;
}

std::unique_ptr<pacing::Pacer::Pending> TimedClockPacer::wait(std::chrono::milliseconds duration,
                                                              std::coroutine_handle<>)
{
    clock_.sleepFor(duration);
    return nullptr;
}

std::unique_ptr<pacing::Pacer::Pending> TimedClockPacer::runElsewhere(std::shared_ptr<HandedOff> work,
                                                                      std::coroutine_handle<>)
{
    timer_.run(*work);
    return nullptr;
}

}  // namespace qem::till::forecourt::driverkit::bench
