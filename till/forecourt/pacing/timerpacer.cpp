#include "till/forecourt/pacing/timerpacer.h"

#include <QTimer>

namespace qem {

namespace {

// Lives as long as the pause: once it goes, the armed timer finds the pause over and does nothing.
class TimerPause final : public Pacer::Pending {
public:
    ~TimerPause() override { *live = false; }

    std::shared_ptr<bool> live = std::make_shared<bool>(true);
};

}  // namespace

TimerPacer::TimerPacer(std::function<bool()> holdWhile) : holdWhile_(std::move(holdWhile)) {}

std::unique_ptr<Pacer::Pending> TimerPacer::wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting)
{
    auto pause = std::make_unique<TimerPause>();
    arm(duration, waiting, pause->live);
    return pause;
}

void TimerPacer::arm(std::chrono::milliseconds duration, std::coroutine_handle<> waiting,
                     const std::shared_ptr<const bool>& live)
{
    QTimer::singleShot(duration, Qt::PreciseTimer, &context_, [this, waiting, live] {
        if (!*live)
            return;
        if (holdWhile_ && holdWhile_()) {
            arm(HoldRetry, waiting, live);
            return;
        }
        runSlice([waiting] { waiting.resume(); });
    });
}

void TimerPacer::runSlice(const std::function<void()>& work)
{
    if (!observer_) {
        work();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    observer_(std::chrono::steady_clock::now() - start);
}

}  // namespace qem
