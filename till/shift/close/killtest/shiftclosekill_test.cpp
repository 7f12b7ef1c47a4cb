// A till killed at any step of its shift close comes back, after its next start, either with the
// old shift as it was (and a new close then writes what an uninterrupted one writes) or with the
// new shift started and the old one filed exactly as an uninterrupted close files it. A close
// killed once it began changing the tables is told at the start that keeps the old shift.

#include "platform/paths/paths.h"
#include "testing/process/killablechild.h"
#include "testing/station/tempstation.h"
#include "till/shift/close/tests/shiftstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace qem::till::shift::close {
namespace {

using testing::readStationState;
using testing::stateDifferences;
using testing::withoutReadings;

class ShiftCloseKill : public ::testing::Test {
protected:
    ShiftCloseKill()
    {
        testing::buildShiftStation(fixture.root());
        paths::setDrive('C', station.root());
        freshStation();
    }

    void freshStation() const { qem::testing::station::copyStation(fixture, station); }

    static int run(const std::vector<std::string>& args)
    {
        qem::testing::process::KillableChild child(QEM_SHIFT_CLOSE_CHILD, args);
        return child.exitCode();
    }

    qem::testing::station::TempStation fixture;
    qem::testing::station::TempStation station;
};

TEST_F(ShiftCloseKill, ATillKilledAtAnyStepComesBackWithTheOldShiftOrWithTheNewOneAndTheOldFiled)
{
    const auto before = withoutReadings(readStationState());
    int steps = 0;
    {
        qem::testing::process::KillableChild child(QEM_SHIFT_CLOSE_CHILD, {"close", "0"});
        while (child.awaitProgress(1))
            ++steps;
        ASSERT_EQ(child.exitCode(), 0);
    }
    const auto closed = readStationState();
    ASSERT_EQ(closed.shiftNumber, "2");
    ASSERT_GT(steps, 50);

    constexpr int ToldOfUnfinishedClose = 3;
    // On the server every sixth step: each round there costs the server a copy of the station and
    // the close's new tables, and the steps in between meet the same transactions, which the
    // pass over the folders' tables kills at every step.
    const int stride = station.tablesOnServer() ? 6 : 1;
    int kept = 0;
    int told = 0;
    int finished = 0;
    for (int step = 1; step <= steps; step += stride) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + " of " + std::to_string(steps));
        freshStation();
        ASSERT_EQ(run({"close", std::to_string(step)}), -1) << "the child dies at its step";
        const int restart = run({"restart"});
        auto state = readStationState();
        if (state.shiftNumber == "1") {
            ++kept;
            // Once a kill is told, every later kill that keeps the old shift is told too.
            if (told > 0)
                EXPECT_EQ(restart, ToldOfUnfinishedClose);
            else
                ASSERT_TRUE(restart == 0 || restart == ToldOfUnfinishedClose) << restart;
            if (restart == ToldOfUnfinishedClose)
                ++told;
            EXPECT_EQ(stateDifferences(before, withoutReadings(state)), std::vector<std::string>{});
            ASSERT_EQ(run({"close", "0"}), 0);
            state = readStationState();
        } else {
            ++finished;
            EXPECT_EQ(restart, 0) << "a committed close is finished, not told";
        }
        EXPECT_EQ(stateDifferences(closed, state), std::vector<std::string>{});
        if (HasFailure())
            return;
    }
    EXPECT_GT(kept, told);
    EXPECT_GT(told, 0);
    EXPECT_GT(finished, 0);
    std::cout << "killed at " << (steps + stride - 1) / stride << " of " << steps << " steps: " << kept << " kept the old shift (" << told
              << " told so at the restart), " << finished << " finished the close at the restart\n";
}

}  // namespace
}  // namespace qem::till::shift::close
