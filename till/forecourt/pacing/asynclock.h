#pragma once
// A turn on something that only one piece of forecourt work may use at a time (a driver's serial
// line, a driver family's critical stretch), held across pauses. Work that finds it taken waits
// without holding the thread and gets its turn in the order it asked; `co_await lock.turn()`
// gives a guard that passes the turn on when it goes. Work cancelled while it waits leaves the
// queue.

#include <algorithm>
#include <coroutine>
#include <deque>
#include <utility>

namespace qem::till::forecourt::pacing {

class AsyncLock {
public:
    class Guard {
    public:
        explicit Guard(AsyncLock* lock) : lock_(lock) {}
        Guard(Guard&& other) noexcept : lock_(std::exchange(other.lock_, nullptr)) {}
        Guard& operator=(Guard&&) = delete;
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard()
        {
            if (lock_)
                lock_->release();
        }

    private:
        AsyncLock* lock_;
    };

    class TurnAwaiter {
    public:
        explicit TurnAwaiter(AsyncLock& lock) : lock_(lock) {}
        TurnAwaiter(const TurnAwaiter&) = delete;
        TurnAwaiter& operator=(const TurnAwaiter&) = delete;
        ~TurnAwaiter() { std::erase(lock_.waiting_, this); }

        bool await_ready() const noexcept { return !lock_.held_; }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            waiting_ = waiting;
            lock_.waiting_.push_back(this);
        }
        Guard await_resume() noexcept
        {
            // A waiter is handed the turn as it stands: still held, now for it.
            lock_.held_ = true;
            return Guard(&lock_);
        }

    private:
        friend AsyncLock;
        AsyncLock& lock_;
        std::coroutine_handle<> waiting_;
    };

    AsyncLock() = default;
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    TurnAwaiter turn() { return TurnAwaiter(*this); }
    bool taken() const { return held_; }

private:
    void release()
    {
        if (waiting_.empty()) {
            held_ = false;
            return;
        }
        TurnAwaiter* next = waiting_.front();
        waiting_.pop_front();
        next->waiting_.resume();
    }

    bool held_ = false;
    std::deque<TurnAwaiter*> waiting_;
};

}  // namespace qem::till::forecourt::pacing
