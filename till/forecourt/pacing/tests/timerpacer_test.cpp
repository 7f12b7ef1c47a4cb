// The till's pacer: the thread that waits on the wire serves its event queue meanwhile, a
// resumption waits while the hold holds, and nothing resumes once the pacer or the task is gone.

#include "till/forecourt/pacing/task.h"
#include "till/forecourt/pacing/timerpacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

namespace qem::till::forecourt::pacing {
namespace {

using namespace std::chrono_literals;

Task<> twoBytes(Pacer& pacer, std::vector<std::string>& trace)
{
    trace.push_back("first byte");
    co_await pacer.pause(2ms);
    trace.push_back("second byte");
}

// Serves the event queue until `done` holds, within a bound.
bool serveUntil(const std::function<bool()>& done)
{
    QElapsedTimer bound;
    bound.start();
    while (!done() && bound.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

TEST(TimerPacer, TheEventQueueIsServedWhileTheWirePauses)
{
    TimerPacer pacer;
    std::vector<std::string> trace;
    auto task = twoBytes(pacer, trace);
    QTimer::singleShot(0, [&trace] { trace.push_back("a key"); });

    ASSERT_TRUE(serveUntil([&] { return task.done(); }));
    EXPECT_EQ(trace, (std::vector<std::string>{"first byte", "a key", "second byte"}));
}

TEST(TimerPacer, AResumptionWaitsWhileTheHoldHolds)
{
    bool held = true;
    std::vector<std::chrono::nanoseconds> slices;
    TimerPacer pacer([&held] { return held; });
    pacer.setSliceObserver([&slices](std::chrono::nanoseconds slice) { slices.push_back(slice); });
    std::vector<std::string> trace;
    auto task = twoBytes(pacer, trace);

    QElapsedTimer heldFor;
    heldFor.start();
    serveUntil([&] { return heldFor.elapsed() >= 30; });
    EXPECT_FALSE(task.done());
    EXPECT_TRUE(slices.empty());
    held = false;
    ASSERT_TRUE(serveUntil([&] { return task.done(); }));
    EXPECT_EQ(slices.size(), 1U) << "the resumption ran as one timed slice";
}

TEST(TimerPacer, NothingResumesOnceTheTaskOrThePacerIsGone)
{
    std::vector<std::string> trace;
    {
        TimerPacer pacer;
        auto dropped = twoBytes(pacer, trace);
        auto orphaned = std::make_unique<Task<>>(twoBytes(pacer, trace));
        orphaned.reset();
    }
    QElapsedTimer waited;
    waited.start();
    serveUntil([&] { return waited.elapsed() >= 20; });
    EXPECT_EQ(trace, (std::vector<std::string>{"first byte", "first byte"}));
}

// Three pieces of work handed off; the third fails. Notes where the work and the task ran.
Task<std::string> writeFiles(Pacer& pacer, std::vector<std::thread::id>& threads, std::vector<int>& order)
{
    co_await pacer.handOff([&] {
        threads.push_back(std::this_thread::get_id());
        order.push_back(1);
    });
    co_await pacer.handOff([&] { order.push_back(2); });
    threads.push_back(std::this_thread::get_id());
    try {
        co_await pacer.handOff([] { throw std::runtime_error("disk full"); });
    } catch (const std::runtime_error& failure) {
        threads.push_back(std::this_thread::get_id());
        co_return failure.what();
    }
    co_return "";
}

TEST(TimerPacer, HandedOffWorkRunsOffTheThreadInOrderAndItsFailureComesBack)
{
    TimerPacer pacer;
    std::vector<std::thread::id> threads;  // the first work's, then the task's twice
    std::vector<int> order;
    const auto main = std::this_thread::get_id();
    auto task = writeFiles(pacer, threads, order);
    EXPECT_FALSE(task.done()) << "the thread goes on while the work runs";

    ASSERT_TRUE(serveUntil([&] { return task.done(); }));
    EXPECT_EQ(task.result(), "disk full");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_EQ(threads.size(), 3U);
    EXPECT_NE(threads[0], main);
    EXPECT_EQ(threads[1], main);
    EXPECT_EQ(threads[2], main);
}

}  // namespace
}  // namespace qem::till::forecourt::pacing
