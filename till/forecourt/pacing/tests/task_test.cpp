// Tasks: results and failures reach whoever awaits them, on a clock that waits at once as on a
// pacer that ends pauses later; a task dropped half-way is never resumed again.

#include "platform/clock/manualclock.h"
#include "till/forecourt/pacing/tests/steppacer.h"
#include "till/forecourt/pacing/task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qem::till::forecourt::pacing {
namespace {

using namespace std::chrono_literals;

struct Exchange {
    Pacer& pacer;
    std::vector<std::string>& trace;

    // Runs up to the pause as soon as it is called, so "send" is traced before the caller awaits
    // the task.
    Task<int> answer(int asked)
    {
        trace.push_back("send " + std::to_string(asked));
        co_await pacer.pause(50ms);
        trace.push_back("read " + std::to_string(asked));
        co_return asked * 10;
    }

    Task<int> twoAnswers()
    {
        // If the answer has already ended, the await goes straight on; otherwise this coroutine
        // becomes its continuation and is resumed when it ends. The results are 10 and 20, which
        // add up to 30.
        const int first = co_await answer(1);
        const int second = co_await answer(2);
        co_return first + second;
    }

    Task<> failing()
    {
        co_await pacer.pause(20ms);
        throw std::runtime_error("no answer");
    }

    Task<std::string> survive()
    {
        try {
            // The exception is kept in the inner task's promise and rethrown by this await, inside
            // the try block.
            co_await failing();
        } catch (const std::runtime_error& failure) {
            co_return failure.what();
        }
        co_return "";
    }
};

TEST(Task, OnAClockPacerEveryPauseIsWaitedAtOnceAndTheResultIsThereOnReturn)
{
    clock::ManualClock clock;
    ClockPacer pacer(clock);
    std::vector<std::string> trace;
    Exchange exchange{pacer, trace};

    auto task = exchange.twoAnswers();
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result(), 30);
    EXPECT_EQ(clock.sleeps(), (std::vector{50ms, 50ms}));
    EXPECT_EQ(trace, (std::vector<std::string>{"send 1", "read 1", "send 2", "read 2"}));
}

TEST(Task, APacedTaskStopsAtEachPauseUntilItEnds)
{
    testing::StepPacer pacer;
    std::vector<std::string> trace;
    Exchange exchange{pacer, trace};
    bool told = false;

    auto task = exchange.twoAnswers();
    task.onDone([&] { told = true; });
    // The inner task waits at its first pause, and the outer one waits on it.
    EXPECT_EQ(trace, std::vector<std::string>{"send 1"});
    // One step carries control through both tasks: the first answer reads and ends, the outer task
    // resumes and starts the second answer, which sends and pauses again.
    ASSERT_TRUE(pacer.step());
    EXPECT_EQ(trace, (std::vector<std::string>{"send 1", "read 1", "send 2"}));
    EXPECT_FALSE(task.done());
    ASSERT_TRUE(pacer.step());
    // The listener was called inside that second step, as the outer task ended with no task
    // awaiting it.
    EXPECT_TRUE(told);
    EXPECT_EQ(task.result(), 30);
}

TEST(Task, AFailureReachesTheAwaitingTaskAcrossAPause)
{
    testing::StepPacer pacer;
    std::vector<std::string> trace;
    Exchange exchange{pacer, trace};

    auto caught = exchange.survive();
    // Nobody awaits this one, so its failure stays in the promise until `result` rethrows it.
    auto uncaught = exchange.failing();
    pacer.runAll();
    EXPECT_EQ(caught.result(), "no answer");
    EXPECT_THROW(uncaught.result(), std::runtime_error);
}

TEST(Task, ATaskDroppedWhileItWaitsIsNeverResumed)
{
    testing::StepPacer pacer;
    std::vector<std::string> trace;
    Exchange exchange{pacer, trace};
    {
        auto task = exchange.twoAnswers();
        ASSERT_EQ(pacer.pending(), 1U);
    }
    // Dropping the outer task destroys the inner one it holds, and with it the pending pause. The
    // cancelled entry is still queued, so the step below discards it and returns false.
    EXPECT_EQ(pacer.pending(), 0U) << "its pause went with it";
    EXPECT_FALSE(pacer.step());
    EXPECT_EQ(trace, std::vector<std::string>{"send 1"});
}

}  // namespace
}  // namespace qem::till::forecourt::pacing
