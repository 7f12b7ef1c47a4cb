#pragma once
// The waits of the forecourt. Every pause a protocol or the posting prescribes is awaited through a
// Pacer: `co_await pacer.pause(50ms)` resumes no sooner than 50 ms later. The till's pacer resumes
// from the main thread's timers, so the thread serves keys and windows while the wire waits; tests
// and benchmarks pace on a clock of their own, where every pause is waited at once.

#include "platform/clock/clock.h"

#include <chrono>
#include <coroutine>
#include <memory>

namespace qem {

class Pacer {
public:
    // A pause in progress; destroying it cancels the resumption.
    class Pending {
    public:
        virtual ~Pending() = default;
    };

    class PauseAwaiter {
    public:
        PauseAwaiter(Pacer& pacer, std::chrono::milliseconds duration) : pacer_(pacer), duration_(duration) {}
        bool await_ready() const noexcept { return duration_.count() <= 0; }
        bool await_suspend(std::coroutine_handle<> waiting)
        {
            pending_ = pacer_.wait(duration_, waiting);
            return pending_ != nullptr;
        }
        void await_resume() noexcept { pending_.reset(); }

    private:
        Pacer& pacer_;
        std::chrono::milliseconds duration_;
        std::unique_ptr<Pending> pending_;  // destroyed with the waiting coroutine, if it goes first
    };

    virtual ~Pacer() = default;

    PauseAwaiter pause(std::chrono::milliseconds duration) { return {*this, duration}; }

protected:
    // Either waits at once and returns nothing, so the coroutine goes straight on, or arranges for
    // `waiting` to be resumed once `duration` has passed and returns what cancels that.
    virtual std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) = 0;
};

// Waits every pause at once on a clock: on a test's clock no time passes for real.
class ClockPacer final : public Pacer {
public:
    explicit ClockPacer(Clock& clock) : clock_(clock) {}

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;

private:
    Clock& clock_;
};

}  // namespace qem
