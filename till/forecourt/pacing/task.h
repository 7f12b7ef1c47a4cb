#pragma once
// Forecourt work that waits on the wire without holding the thread it runs on: a coroutine that
// starts at once, runs until its first pause and is resumed by its pacer when the pause is over.
// Awaiting a task waits for its end and hands over its result, or rethrows its failure. A task
// destroyed before its end stops where it waits: its pending pause is cancelled and its locals
// are destroyed, so nothing resumes it later.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace qem::till::forecourt::pacing {

template <class T = void>
class Task;

namespace taskdetail {

struct PromiseBase {
    std::coroutine_handle<> continuation;  // the task that awaits this one
    std::function<void()> whenDone;        // told instead when no task awaits it
    std::exception_ptr failure;
    bool done = false;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept
        {
            PromiseBase& promise = ended.promise();
            promise.done = true;
            if (promise.continuation)
                return promise.continuation;
            // The listener may destroy the task: nothing of the promise is touched after it.
            if (auto told = std::move(promise.whenDone))
                told();
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object();
    template <class U>
    void return_value(U&& result)
    {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() const noexcept {}
};

}  // namespace taskdetail

// A task dropped before its end is cancelled at its next pause, so whoever starts one keeps it.
template <class T>
class Task {
public:
    using promise_type = taskdetail::Promise<T>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool done() const { return !handle_ || handle_.promise().done; }

    // `told` runs once the task has ended (at once when it already has), unless a task awaits it.
    void onDone(std::function<void()> told)
    {
        if (done())
            told();
        else
            handle_.promise().whenDone = std::move(told);
    }

    // The result of an ended task; rethrows its failure.
    T result()
    {
        auto& promise = handle_.promise();
        if (promise.failure)
            std::rethrow_exception(promise.failure);
        if constexpr (!std::is_void_v<T>)
            return std::move(*promise.value);
    }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle_.promise().continuation = awaiting; }
    T await_resume() { return result(); }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void reset()
    {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    std::coroutine_handle<promise_type> handle_;
};

namespace taskdetail {

template <class T>
Task<T> Promise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

}  // namespace taskdetail

}  // namespace qem::till::forecourt::pacing
