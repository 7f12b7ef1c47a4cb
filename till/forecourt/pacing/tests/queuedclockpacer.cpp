/*
 * Sleeps through a pause on the given clock at once, yet resumes the coroutine from the event
 * loop, where a shared flag tells whether the pause still exists. Handed-off work finishes before
 * the call returns, so its coroutine goes on without a turn of the loop.
 */
#include "till/forecourt/pacing/tests/queuedclockpacer.h"

#include <QTimer>

#include <memory>

namespace qem::till::forecourt::pacing::testing {

namespace {

class QueuedPause final : public Pacer::Pending {
public:
    ~QueuedPause() override { *live = false; }
    std::shared_ptr<bool> live = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<Pacer::Pending> QueuedClockPacer::wait(std::chrono::milliseconds duration,
                                                       std::coroutine_handle<> waiting)
{
    clock_.sleepFor(duration);
    auto pause = std::make_unique<QueuedPause>();
    // The lambda shares the flag because it may outlive the pause.
    QTimer::singleShot(0, &context_, [waiting, live = std::shared_ptr<const bool>(pause->live)] {
        if (*live)
            waiting.resume();
    });
    return pause;
}

std::unique_ptr<Pacer::Pending> QueuedClockPacer::runElsewhere(std::shared_ptr<HandedOff> work,
                                                               std::coroutine_handle<> waiting)
{
    if (!runner_)
        return Pacer::runElsewhere(std::move(work), waiting);
    runner_(*work);
    return nullptr;
}

}  // namespace qem::till::forecourt::pacing::testing
