// Turns: work that finds the turn taken waits across the holder's pauses and gets it in order;
// work cancelled while it waits leaves the queue.

#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/tests/steppacer.h"
#include "till/forecourt/pacing/task.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qem::till::forecourt::pacing {
namespace {

using namespace std::chrono_literals;

struct Line {
    AsyncLock lock;
    testing::StepPacer pacer;
    std::vector<std::string> wire;

    // The guard is a local held across the pause, so the turn passes on only when the body ends.
    // Its destructor then resumes the next waiter directly, before this task counts as done.
    Task<> exchange(std::string who)
    {
        auto turn = co_await lock.turn();
        wire.push_back(who + " asks");
        co_await pacer.pause(50ms);
        wire.push_back(who + " reads");
    }
};

TEST(AsyncLock, ExchangesOnOneLineDoNotInterleaveAndTakeTurnsInOrder)
{
    Line line;
    auto poll = line.exchange("poll");
    auto timer = line.exchange("timer");
    auto close = line.exchange("close");
    EXPECT_TRUE(line.lock.taken());
    // Poll already holds the turn and the other two are queued. Each of the three steps ends one
    // pause, and the release that follows lets the next exchange ask and pause in turn.
    line.pacer.runAll();

    EXPECT_EQ(line.wire, (std::vector<std::string>{"poll asks", "poll reads", "timer asks", "timer reads",
                                                   "close asks", "close reads"}));
    EXPECT_FALSE(line.lock.taken());
    EXPECT_TRUE(poll.done() && timer.done() && close.done());
}

TEST(AsyncLock, WorkCancelledWhileWaitingForItsTurnLeavesTheQueue)
{
    Line line;
    auto poll = line.exchange("poll");
    std::optional<Task<>> timer = line.exchange("timer");
    auto close = line.exchange("close");
    // Destroying the suspended coroutine destroys its awaiter, which erases itself from the lock's
    // queue, so poll's release hands the turn to close.
    timer.reset();
    line.pacer.runAll();

    EXPECT_EQ(line.wire, (std::vector<std::string>{"poll asks", "poll reads", "close asks", "close reads"}));
    EXPECT_FALSE(line.lock.taken());
}

}  // namespace
}  // namespace qem::till::forecourt::pacing
