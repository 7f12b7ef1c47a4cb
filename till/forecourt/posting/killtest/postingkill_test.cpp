// A till killed at any point while it posts deliveries loses none and books none twice: a child
// process posts planned deliveries on a real station; round k kills it (SIGKILL) after k steps of
// its progress, starts it again to finish the delivery in hand, and checks the station. Each round
// starts where the last one left the plan, at the beginning of a delivery, so the rounds sweep
// every progress point of a delivery's posting, up to the first points of the next one.

#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/posting/killtest/deliveryplan.h"
#include "testing/process/killablechild.h"
#include "till/forecourt/posting/killtest/stationfigures.h"
#include "till/forecourt/posting/postingjournal.h"
#include "till/forecourt/pumpfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

namespace qem::killtest {
namespace {

constexpr int Deliveries = 48;
// A delivery reports about seventeen steps; a sweep that has not left the first delivery of its
// round by this many steps never will.
constexpr int MostStepsSwept = 40;

class PostingKill : public ::testing::Test {
protected:
    PostingKill()
    {
        testing::buildDemoStation(station.root(), "demo", password::HashCost::testingOnly());
        before = readStationFigures();
    }

    testing::KillableChild start(const char* mode)
    {
        return testing::KillableChild(QEM_POSTING_CHILD, {sideFile.string(), std::to_string(Deliveries), mode});
    }

    // Every delivery the pumps moved past is on the stack and in the shift's list exactly once,
    // and the totals, totalisers and tank levels add up to exactly those deliveries.
    void expectPostedOnce(int done)
    {
        EXPECT_EQ(readSaleRows("DispData", "Display"), plannedSaleRows(done));
        EXPECT_EQ(readSaleRows("TempData", "PumpSale"), plannedSaleRows(done));
        EXPECT_EQ(figureDifferences(readStationFigures(), expectedFigures(before, done)), std::vector<std::string>{});
        for (int pump = 1; pump <= PlanPumps; ++pump) {
            EXPECT_FALSE(PumpFile(pump).read(pumpkeys::IdleToDisp)) << "pump " << pump << " still holds a sale";
            EXPECT_FALSE(PostingJournal::holdsEntries(pump)) << "pump " << pump << " journal not cleared";
        }
    }

    testing::TempStation station;
    std::filesystem::path sideFile = station.root() / "PumpSide.txt";
    StationFigures before;
};

TEST_F(PostingKill, EveryDeliveryPostedOnceWhereverTheTillDies)
{
    std::map<std::string, int> killPoints;
    int killAfter = 0;
    for (bool sweptOneDelivery = false; !sweptOneDelivery;) {
        ++killAfter;
        ASSERT_LE(killAfter, MostStepsSwept) << "the posting of one delivery never ends";
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " steps");
        const int roundStart = readPumpSide(sideFile).next;
        {
            auto child = start("all");
            ASSERT_TRUE(child.awaitProgress(killAfter)) << "the child ended before the kill: " << child.exitCode();
            child.kill();
        }
        const auto side = readPumpSide(sideFile);
        ++killPoints[describeKillPoint(side.next, side.taken, Deliveries)];
        // Past the round's first delivery: every point of it has been swept.
        sweptOneDelivery = side.next > roundStart;

        auto restarted = start("one");
        ASSERT_EQ(restarted.exitCode(), 0);
        const int done = readPumpSide(sideFile).next;
        ASSERT_EQ(done, std::min(side.next + 1, Deliveries)) << "the restart finishes the delivery in hand";
        ASSERT_LT(done, Deliveries) << "the plan ran out before the sweep ended";
        expectPostedOnce(done);
        if (HasFailure())
            return;
    }

    auto rest = start("all");
    ASSERT_EQ(rest.exitCode(), 0);
    ASSERT_EQ(readPumpSide(sideFile).next, Deliveries);
    expectPostedOnce(Deliveries);

    std::cout << "kill rounds: " << killAfter << ", distinct kill points: " << killPoints.size() << '\n';
    for (const auto& [point, kills] : killPoints)
        std::cout << "  " << kills << " x " << point << '\n';
}

}  // namespace
}  // namespace qem::killtest
