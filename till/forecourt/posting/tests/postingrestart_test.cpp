/*
 * Replays a till crash at chosen steps of posting a delivery and checks that a restarted posting
 * books each step once. The crash is made in the clock's pause hook: the pump file is made
 * unwritable at one pause and an exception ends the poll at the next. The tables then hold a
 * booking whose flag the pump file lacks, so the second poll cannot tell from the file alone what
 * is done. A separate case starts from flags already in the file and checks that those steps are
 * left out.
 */
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::forecourt::posting::testing {
namespace {

namespace gradeFields = field::Grade;
namespace pumpConfFields = field::PumpConf;
namespace tankConfFields = field::TankConf;
namespace totaliseFields = field::Totalise;

namespace k = domain::pumpfile::pumpkeys;

struct Crash {};

// The till dies after step `step` committed its booking and before its flag reached the pump
// file; it is started again and polls the pump.
struct CrashPoint {
    int step;
    bool autoSale;
};

void PrintTo(const CrashPoint& point, std::ostream* out)
{
    *out << (point.autoSale ? "auto-sale" : "normal") << " step " << point.step;
}

class CrashedPosting : public PostingTest, public ::testing::WithParamInterface<CrashPoint> {
protected:
    // Every later write of the pump file fails: its writers' lock cannot be taken.
    void loseFileWrites(int pump)
    {
        // The name has to be free before a directory can take it, and a directory cannot be opened
        // as a lock file.
        std::filesystem::remove(lockPath(pump));
        std::filesystem::create_directory(lockPath(pump));
    }
    void mendFileWrites(int pump) { std::filesystem::remove(lockPath(pump)); }
    static std::filesystem::path lockPath(int pump)
    {
        auto path = domain::pumpfile::PumpFile(pump).path();
        // Appends to the name itself, so the lock lies beside the pump file; the slash operator
        // would look for it inside.
        return path += ".lock";
    }
};

TEST_P(CrashedPosting, RestartBooksEveryStepExactlyOnce)
{
    const auto [crashStep, autoMode] = GetParam();
    autoSale = autoMode;
    posting = makePosting();
    deliver(MarysDelivery);
    // The posting pauses before each step it runs: pause n comes before step n + 1.
    clock.onPause = [&](int pause) {
        // For crash step 4, writes are lost at pause 3, step 4 commits without its flag, and pause
        // 4 throws before step 5 can run.
        if (pause == crashStep - 1)
            loseFileWrites(1);
        if (pause == crashStep)
            throw Crash{};
    };
    // Pause 7 would come before an eighth step, so at 7 the hook never throws and the poll runs to
    // its end.
    if (crashStep < 7)
        EXPECT_THROW(poll(1), Crash);
    else
        EXPECT_NO_THROW(poll(1)) << "the last flag and the reset are lost; the sale stays pending";
    clock.onPause = nullptr;
    mendFileWrites(1);

    restart();
    ASSERT_TRUE(poll(1));
    expectMarysDeliveryBookedOnce();
}

INSTANTIATE_TEST_SUITE_P(Steps, CrashedPosting,
                         ::testing::Values(CrashPoint{2, false}, CrashPoint{3, false}, CrashPoint{4, false},
                                           CrashPoint{5, false}, CrashPoint{6, false}, CrashPoint{7, false},
                                           CrashPoint{2, true}, CrashPoint{3, true}, CrashPoint{6, true}),
                         [](const auto& info) {
                             return std::string(info.param.autoSale ? "Auto" : "Normal") + "Step" +
                                    std::to_string(info.param.step);
                         });

using Restart = PostingTest;

TEST_F(Restart, AfterStepsTwoAndThreeResumesAtFour)
{
    deliver({.pump = 3, .hose = 1, .money = "224.90", .litres = 10.0, .ppl = "22.49"});
    // The flags are set by hand and no table has a matching row, so the zero counts below prove
    // that the flags are believed, while the totals prove that the other steps ran.
    domain::pumpfile::PumpFile(3).apply(
        domain::pumpfile::PumpFileChanges().set(k::Step(2), true).set(k::Step(3), true));
    restart();
    ASSERT_TRUE(poll(3));

    EXPECT_EQ(rowCount("DispData", "Display"), 0);
    EXPECT_EQ(rowCount("TempData", "PumpSale"), 0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConfFields::Number, 3, pumpConfFields::TotalLit1), 10.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 95", gradeFields::TotalLit),
                     10.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 3, totaliseFields::MTote1), 10.0);
    // The tank starts at 18000 litres and loses 10.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 1, tankConfFields::Level), 17990.0);
    EXPECT_FALSE(domain::pumpfile::PumpFile(3).read(k::IdleToDisp));
}

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
