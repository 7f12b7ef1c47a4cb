#pragma once
// The waits of the forecourt. Every pause a protocol or the posting prescribes is awaited through a
// Pacer: `co_await pacer.pause(50ms)` resumes no sooner than 50 ms later. The till's pacer resumes
// from the main thread's timers, so the thread serves keys and windows while the wire waits; tests
// and benchmarks pace on a clock of their own, where every pause is waited at once.

#include "platform/clock/clock.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace qem::till::forecourt::pacing {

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

    // Work handed off, with its failure, shared by the awaiter and whoever runs the work.
    struct HandedOff {
        std::function<void()> work;
        std::exception_ptr failure;
        void run() noexcept
        {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        }
    };

    class HandOffAwaiter {
    public:
        HandOffAwaiter(Pacer& pacer, std::function<void()> work)
            : pacer_(pacer), handedOff_(std::make_shared<HandedOff>(HandedOff{std::move(work), {}}))
        {
        }
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> waiting)
        {
            pending_ = pacer_.runElsewhere(handedOff_, waiting);
            return pending_ != nullptr;
        }
        void await_resume()
        {
            pending_.reset();
            if (handedOff_->failure)
                std::rethrow_exception(handedOff_->failure);
        }

    private:
        Pacer& pacer_;
        std::shared_ptr<HandedOff> handedOff_;
        std::unique_ptr<Pending> pending_;
    };

    virtual ~Pacer() = default;

    PauseAwaiter pause(std::chrono::milliseconds duration) { return {*this, duration}; }
    // `co_await pacer.handOff(work)`: work that may wait on the disk (a pump file flushed to it)
    // runs without holding the thread the forecourt runs on; the coroutine goes on once it is
    // done, and a failure of the work is thrown there. Work handed off is done in the order given.
    HandOffAwaiter handOff(std::function<void()> work) { return {*this, std::move(work)}; }

protected:
    // Either waits at once and returns nothing, so the coroutine goes straight on, or arranges for
    // `waiting` to be resumed once `duration` has passed and returns what cancels that.
    virtual std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) = 0;
    // Either runs the work at once and returns nothing, or has it run elsewhere and `waiting`
    // resumed in this thread afterwards, returning what cancels the resumption (not the work).
    virtual std::unique_ptr<Pending> runElsewhere(std::shared_ptr<HandedOff> work, std::coroutine_handle<> waiting);
};

// Waits every pause at once on a clock: on a test's clock no time passes for real.
class ClockPacer final : public Pacer {
public:
    explicit ClockPacer(clock::Clock& clock) : clock_(clock) {}

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;

private:
    clock::Clock& clock_;
};

}  // namespace qem::till::forecourt::pacing
