#pragma once
// The till's pacer: a pause ends on a timer of the main thread's event loop, which serves keys,
// windows and other timers meanwhile, and work handed off (a pump file's flush to the disk) runs
// on a thread of the pacer's own, one piece after the other, while the main thread goes on. A
// resumption that falls due while `holdWhile` holds waits a little longer, so forecourt work never
// runs inside another operation's open transaction.

#include "till/forecourt/pacing/pacer.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace qem::till::forecourt::pacing {

class TimerPacer final : public Pacer {
public:
    // The pause after which a held resumption is tried again.
    static constexpr std::chrono::milliseconds HoldRetry{5};

    // Create and use it in the thread whose event loop is to resume the pauses.
    explicit TimerPacer(std::function<bool()> holdWhile = {});
    // Finishes the work handed off before it goes.
    ~TimerPacer() override;

    // Told how long each stretch of forecourt work ran between two pauses (for the benchmark).
    void setSliceObserver(std::function<void(std::chrono::nanoseconds)> observer) { observer_ = std::move(observer); }

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;
    std::unique_ptr<Pending> runElsewhere(std::shared_ptr<HandedOff> work, std::coroutine_handle<> waiting) override;

private:
    class Worker;

    void arm(std::chrono::milliseconds duration, std::coroutine_handle<> waiting,
             const std::shared_ptr<const bool>& live);
    void resumeWhenFree(std::coroutine_handle<> waiting, const std::shared_ptr<const bool>& live);
    // Resumes a stretch of forecourt work, timed for the observer.
    void runSlice(const std::function<void()>& work);

    std::function<bool()> holdWhile_;
    std::function<void(std::chrono::nanoseconds)> observer_;
    QObject context_;                 // timers armed here die with the pacer
    std::unique_ptr<Worker> worker_;  // before the context goes: its last resumptions are posted there
};

}  // namespace qem::till::forecourt::pacing
