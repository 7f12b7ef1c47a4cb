/*
 * Brings each resumption back to the event loop of `context_`, whether it comes from a timer or
 * from the worker thread after handed-off work. Both paths meet in `resumeWhenFree`, which drops a
 * resumption whose pause is gone, puts it off while the hold holds, and otherwise runs the
 * coroutine as one slice.
 */
#include "till/forecourt/pacing/timerpacer.h"

#include <QMetaObject>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qem::till::forecourt::pacing {

namespace {

// Lives as long as the pause: once it goes, the armed timer finds the pause over and does nothing.
class TimerPause final : public Pacer::Pending {
public:
    ~TimerPause() override { *live = false; }

    std::shared_ptr<bool> live = std::make_shared<bool>(true);
};

}  // namespace

// Runs handed-off work in the order given, on a thread of its own.
class TimerPacer::Worker {
public:
    Worker() : thread_([this] { run(); }) {}
    ~Worker()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        arrived_.notify_one();
        // Joining waits for the queue to drain, since the thread returns only once it finds
        // nothing left.
        thread_.join();
    }

    void add(std::function<void()> work)
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        arrived_.notify_one();
    }

private:
    // Work still queued when the pacer goes is done all the same: a pump file is not left unwritten.
    void run()
    {
        for (;;) {
            std::function<void()> next;
            {
                std::unique_lock lock(mutex_);
                arrived_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            // Run with the mutex released, so a slow piece does not block `add` on the event
            // loop's thread.
            next();
        }
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::thread thread_;  // last: runs on the members above
};

TimerPacer::TimerPacer(std::function<bool()> holdWhile) : holdWhile_(std::move(holdWhile)) {}

TimerPacer::~TimerPacer() = default;

std::unique_ptr<Pacer::Pending> TimerPacer::wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting)
{
    auto pause = std::make_unique<TimerPause>();
    arm(duration, waiting, pause->live);
    return pause;
}

void TimerPacer::arm(std::chrono::milliseconds duration, std::coroutine_handle<> waiting,
                     const std::shared_ptr<const bool>& live)
{
    QTimer::singleShot(duration, Qt::PreciseTimer, &context_, [this, waiting, live] { resumeWhenFree(waiting, live); });
}

void TimerPacer::resumeWhenFree(std::coroutine_handle<> waiting, const std::shared_ptr<const bool>& live)
{
    if (!*live)
        return;
    if (holdWhile_ && holdWhile_()) {
        // The same flag goes along, so a task dropped during the hold is still noticed. A 2 ms
        // pause that finds the hold on is tried again after about 7 ms, then 12 ms.
        arm(HoldRetry, waiting, live);
        return;
    }
    runSlice([waiting] { waiting.resume(); });
}

std::unique_ptr<Pacer::Pending> TimerPacer::runElsewhere(std::shared_ptr<HandedOff> work,
                                                         std::coroutine_handle<> waiting)
{
    // The thread starts with the first hand-off; a pacer used only for pauses has none.
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    auto pause = std::make_unique<TimerPause>();
    // Sharing `work` keeps it alive if the task is dropped first: it is still run, and only the
    // resumption is cancelled.
    worker_->add([this, work, waiting, live = std::shared_ptr<const bool>(pause->live)] {
        work->run();
        // Posted rather than called, because this lambda runs on the worker thread and the
        // coroutine must go on in the thread of `context_`. The flag is read there too, not here.
        QMetaObject::invokeMethod(
            &context_, [this, waiting, live] { resumeWhenFree(waiting, live); }, Qt::QueuedConnection);
    });
    return pause;
}

void TimerPacer::runSlice(const std::function<void()>& work)
{
    if (!observer_) {
        work();
        return;
    }
    // The time covers everything the resumption runs before control comes back, including other
    // tasks it continues.
    const auto start = std::chrono::steady_clock::now();
    work();
    observer_(std::chrono::steady_clock::now() - start);
}

}  // namespace qem::till::forecourt::pacing
