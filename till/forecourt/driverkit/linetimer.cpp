/*
 * Repeats a job on a shared line, pausing before each run.
 */
#include "till/forecourt/driverkit/linetimer.h"

namespace qem::till::forecourt::driverkit {

LineTimer::LineTimer(PacedLine& line, pacing::Pacer& pacer, std::chrono::milliseconds interval,
                     std::function<pacing::Task<>()> job)
    : line_(line), pacer_(pacer), interval_(interval), job_(std::move(job))
{
}

void LineTimer::start()
{
    // A second start leaves the running loop and its current pause untouched.
    if (!running_)
        running_.emplace(run());
}

pacing::Task<> LineTimer::run()
{
    for (;;) {
        co_await pacer_.pause(interval_);
        if (!line_.isOpen())
            continue;
        // Held to the end of this pass, so the next pause begins with the turn released.
        const auto turn = co_await line_.turn();
        co_await job_();
    }
}

}  // namespace qem::till::forecourt::driverkit
