/*
 * Drives PumpClear against pump 3 of the demo station, with fakes for posting, screen and hose
 * driver that note the calls they get. The fixture gives pump 3 a file on disk, two sale steps
 * marked done and a dispenser type, so a test can tell a cleared pump from an untouched one. The
 * IdleToDisp flag in that file marks a sale that has to be posted before anything is wiped. Tests
 * enter either through run(), which asks for the pump number, or through clear(3), which goes
 * straight to the work.
 */
#include "till/setup/pumpclear.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/setup/tests/fakeforecourt.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::setup::testing {
namespace {

namespace k = domain::pumpfile::pumpkeys;

class RecordingDriver final : public forecourt::driverkit::PumpDriver {
public:
    void Connect(int) override {}
    bool portOpen() const override { return true; }
    forecourt::pacing::Task<> Poll(int) override { co_return; }
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int) override { co_return false; }
    forecourt::pacing::Task<> ResetHoses(int pump) override
    {
        resets.push_back(pump);
        co_return;
    }

    std::vector<int> resets;
};

// The fakes wait on nothing: a clear has ended when it returns.
PumpClearOutcome ended(forecourt::pacing::Task<PumpClearOutcome> clearing)
{
    // A fake that suspended would show here as a task not yet done, because nothing in these tests
    // resumes a clear.
    EXPECT_TRUE(clearing.done());
    return clearing.result();
}

class PumpClearTest : public SetupStation {
protected:
    PumpClearTest()
    {
        pumps[3].SaleStepDone[1] = true;
        pumps[3].SaleStepDone[2] = true;
        // Any type other than 255 would do, since 255 is what a cleared pump is left with.
        pumps[3].PumpDispenserType = 7;
        // Puts the file on disk, so that its absence after a clear shows it was deleted. The 12.5
        // is read back where a clear is refused.
        domain::pumpfile::PumpFile(3).apply(
            domain::pumpfile::PumpFileChanges().set(k::Status, "Disp").set(k::Liter, 12.5));
    }

    forecourt::PumpStates pumps{};
    FakePosting posting;
    RecordingScreen screen;
    RecordingDriver driver;
    // Declared last because its initialiser uses the members above. The lambda gives one driver
    // for all pumps, so only the number passed to ResetHoses tells them apart.
    PumpClear clear{{pumps, posting, screen, [this](int) { return &driver; }}, prompter, errorLog, saleLog};
};

TEST_F(PumpClearTest, APendingSaleIsPostedBeforeThePumpIsCleared)
{
    domain::pumpfile::PumpFile(3).write(k::IdleToDisp, true);
    prompter.expectInput({" Reset Pump ", "Please type Pump number to be Reset", ""}, "3");

    EXPECT_EQ(ended(clear.run()), PumpClearOutcome::Cleared);

    // Both calls land in one list, so this also checks that the read comes before the commit.
    EXPECT_EQ(posting.calls, (std::vector<std::string>{"read 3", "commit 3"}));
    EXPECT_EQ(screen.shown, std::vector<std::string>{"Money > 3"});
    EXPECT_EQ(driver.resets, std::vector<int>{3});
    EXPECT_FALSE(std::filesystem::exists(domain::pumpfile::PumpFile(3).path()));
    EXPECT_EQ(pumps[3].SaleStepDone, (domain::pumpfile::OneBasedArray<bool, domain::pumpfile::SaleSteps>{}));
    EXPECT_EQ(pumps[3].PumpDispenserType, 255);
    EXPECT_EQ(errorLogLines(),
              (std::vector<std::string>{"Pump Cleared for Technical Menu Pump Nu : 3", "Reset Pump Nu : 3"}));
    EXPECT_NE(station.readFile("C:\\QemPos\\TempData\\Sale.Log").find("Pump Cleared for Technical Menu"),
              std::string::npos);
}

TEST_F(PumpClearTest, WithoutAPendingSaleNothingIsPosted)
{
    EXPECT_EQ(ended(clear.clear(3)), PumpClearOutcome::Cleared);
    // The pump is read even with no sale pending; only the commit is left out.
    EXPECT_EQ(posting.calls, std::vector<std::string>{"read 3"});
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(domain::pumpfile::PumpFile(3).path()));
}

TEST_F(PumpClearTest, ASaleThatCannotBePostedClearsNothing)
{
    domain::pumpfile::PumpFile(3).write(k::IdleToDisp, true);
    posting.failing = true;
    prompter.expectError("The sale on pump 3 could not be posted.\n\rThe pump was not cleared; its sale is kept.");

    EXPECT_EQ(ended(clear.clear(3)), PumpClearOutcome::SaleNotPosted);

    // With the flag still set, a later clear finds the sale pending and posts it first.
    EXPECT_TRUE(domain::pumpfile::PumpFile(3).read(k::IdleToDisp)) << "the sale stays in the pump's file";
    EXPECT_EQ(domain::pumpfile::PumpFile(3).read(k::Liter), 12.5);
    EXPECT_TRUE(pumps[3].SaleStepDone[1]);
    EXPECT_EQ(pumps[3].PumpDispenserType, 7);
    EXPECT_TRUE(driver.resets.empty());
}

TEST_F(PumpClearTest, OnlyAPumpNumberClearsAPump)
{
    struct Case {
        std::optional<std::string> entry;
        PumpClearOutcome outcome;
    };
    // An empty entry counts as cancelling and raises no box. 0 and 33 lie just outside the range 1
    // to 32.
    const Case cases[] = {
        {std::nullopt, PumpClearOutcome::Cancelled},
        {"", PumpClearOutcome::Cancelled},
        {"33", PumpClearOutcome::NotAPump},
        {"0", PumpClearOutcome::NotAPump},
        {"three", PumpClearOutcome::NotAPump},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.value_or("cancelled"));
        prompter.expectInput({" Reset Pump ", "Please type Pump number to be Reset", ""}, c.entry);
        if (c.outcome == PumpClearOutcome::NotAPump)
            prompter.expectError("There is no pump " + *c.entry + ". Please type a pump number from 1 to 32.");
        EXPECT_EQ(ended(clear.run()), c.outcome);
    }
    EXPECT_TRUE(posting.calls.empty());
    EXPECT_TRUE(std::filesystem::exists(domain::pumpfile::PumpFile(3).path()));
}

}  // namespace
}  // namespace qem::till::setup::testing
