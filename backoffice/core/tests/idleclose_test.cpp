/*
 * Drives IdleClose tick by tick, with no real clock, through its two phases. Idle ticks on the
 * active main window lead to a request to open the countdown; countdownShown then starts the
 * closing phase, whose ticks either end the program or are cut short by abort, which brings the
 * idle phase back. The returned Step tells the caller what to do next, so the tests check it
 * together with the counters and running flags.
 */
#include "backoffice/core/idleclose.h"

#include <gtest/gtest.h>

namespace qem::backoffice::core {
namespace {

using Step = IdleClose::Step;

// Ticks the idle timer `count` times with the main window active; the last tick's step.
Step idleFor(IdleClose& idle, int count)
{
    Step last = Step::None;
    for (int tick = 0; tick < count; ++tick)
        last = idle.idleTick(true);
    return last;
}

TEST(IdleClose, TenMinutesOnTheMainWindowOpenTheCountdown)
{
    IdleClose idle;
    // The full 600 ticks still give None; it is tick 601 that asks for the countdown.
    EXPECT_EQ(idleFor(idle, IdleClose::kIdleTicks), Step::None);
    EXPECT_EQ(idle.idleTicks(), 600);
    EXPECT_EQ(idle.idleTick(true), Step::OpenCountdown);
    EXPECT_FALSE(idle.idleTimerRunning());
    EXPECT_EQ(idle.idleTicks(), 0);
    EXPECT_EQ(idle.idleTick(true), Step::None);  // the idle timer is off meanwhile
}

TEST(IdleClose, AnotherActiveWindowStartsTheCountOver)
{
    struct Case {
        int before;
        int after;
        Step last;
    };
    for (const Case& c : {Case{599, 599, Step::None}, Case{599, 600, Step::None}, Case{1, 600, Step::None}}) {
        IdleClose idle;
        idleFor(idle, c.before);
        // One tick with another window active drops 599 to 0, so 600 further ticks still open
        // nothing.
        EXPECT_EQ(idle.idleTick(false), Step::None);
        EXPECT_EQ(idle.idleTicks(), 0);
        EXPECT_EQ(idleFor(idle, c.after), c.last) << c.before << " then " << c.after;
        EXPECT_EQ(idle.idleTicks(), c.after);
    }
}

class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        idleFor(idle, IdleClose::kIdleTicks);
        ASSERT_EQ(idle.idleTick(true), Step::OpenCountdown);
        // The countdown ticks count from this call on, not from the OpenCountdown step.
        idle.countdownShown();
    }

    IdleClose idle;
};

TEST_F(CountdownTest, ShowsTheSecondsLeftAndEndsTheProgramAfterAMinute)
{
    EXPECT_EQ(idle.secondsLeft(), 60);
    EXPECT_EQ(idle.countdownTick(), Step::ShowCountdown);
    EXPECT_EQ(idle.secondsLeft(), 59);
    EXPECT_EQ(idle.closeTicks(), 1);
    // Ticks 2 to 59 leave one second, and the 60th ends the program.
    for (int tick = 2; tick < IdleClose::kCountdownTicks; ++tick)
        ASSERT_EQ(idle.countdownTick(), Step::ShowCountdown) << tick;
    EXPECT_EQ(idle.secondsLeft(), 1);
    EXPECT_EQ(idle.countdownTick(), Step::EndProgram);
    EXPECT_FALSE(idle.countdownRunning());
}

TEST_F(CountdownTest, AbortAtAnyTimeRestartsTheIdleCountFromNothing)
{
    for (int ticks : {0, 30, 59}) {
        for (int tick = 0; tick < ticks; ++tick)
            idle.countdownTick();
        idle.abort();
        EXPECT_FALSE(idle.countdownRunning());
        // A late countdown tick after the abort must neither count nor close anything.
        EXPECT_EQ(idle.countdownTick(), Step::None);
        EXPECT_TRUE(idle.idleTimerRunning());
        EXPECT_EQ(idle.secondsLeft(), 60);
        EXPECT_EQ(idle.closeTicks(), 0);
        EXPECT_EQ(idleFor(idle, IdleClose::kIdleTicks), Step::None) << "after " << ticks;
        EXPECT_EQ(idle.idleTick(true), Step::OpenCountdown);
        // Puts the object back into the countdown for the next round.
        idle.countdownShown();
    }
}

}  // namespace
}  // namespace qem::backoffice::core
