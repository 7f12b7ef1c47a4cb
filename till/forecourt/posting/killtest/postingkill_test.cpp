// A till killed at any point while it posts deliveries loses none and books none twice: a child
// process posts planned deliveries on a real station, the test kills it (SIGKILL) after a random
// number of its progress steps, starts it again to finish the delivery in hand, and checks the
// station after every restart.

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
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>

namespace qem::killtest {
namespace {

constexpr int Deliveries = 48;
constexpr int Rounds = 30;
// A delivery reports about sixteen steps; kills land anywhere in the first two of a run.
constexpr int MostStepsBeforeKill = 32;

unsigned killSeed()
{
    if (const char* chosen = std::getenv("QEM_KILL_SEED"))
        return static_cast<unsigned>(std::stoul(chosen));
    return std::random_device{}();
}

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
    const unsigned seed = killSeed();
    SCOPED_TRACE("replay with QEM_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> stepsBeforeKill(1, MostStepsBeforeKill);
    std::map<std::string, int> killPoints;

    int round = 0;
    for (; round < Rounds && readPumpSide(sideFile).next < Deliveries; ++round) {
        const int steps = stepsBeforeKill(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(steps) + " steps");
        {
            auto child = start("all");
            if (!child.awaitProgress(steps)) {
                ASSERT_EQ(child.exitCode(), 0);
                break;
            }
            child.kill();
        }
        const auto side = readPumpSide(sideFile);
        ++killPoints[describeKillPoint(side.next, side.taken, Deliveries)];

        auto restarted = start("one");
        ASSERT_EQ(restarted.exitCode(), 0);
        const int done = readPumpSide(sideFile).next;
        ASSERT_EQ(done, std::min(side.next + 1, Deliveries)) << "the restart finishes the delivery in hand";
        expectPostedOnce(done);
        if (HasFailure())
            return;
    }

    auto rest = start("all");
    ASSERT_EQ(rest.exitCode(), 0);
    ASSERT_EQ(readPumpSide(sideFile).next, Deliveries);
    expectPostedOnce(Deliveries);

    std::cout << "kill rounds: " << round << ", distinct kill points: " << killPoints.size() << '\n';
    for (const auto& [point, kills] : killPoints)
        std::cout << "  " << kills << " x " << point << '\n';
}

}  // namespace
}  // namespace qem::killtest
