/*
 * Checks reading and adding attendants' drops against a real AutoAtt table in a temporary station.
 * The fixture lays two known rows, and each test calls AutoAttDrops and then reads the table, the
 * balance or the error log back. The supervisor's answer is a plain member of the fixture, so a
 * test decides it beforehand and can count how often it was asked for.
 */
#include "till/core/autosale/autoattdrops.h"

#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/core/autosale/tests/autosalestation.h"

#include <gtest/gtest.h>

namespace qem::till::core::autosale::testing {
namespace {

// At 21 letters it is one longer than the drop sheet prints, so a search by a shortened name would
// miss its row.
const std::string kLongName = "ABCDEFGHIJKLMNOPQRSTU";

class AutoAttDropTest : public AutoSaleStation {
protected:
    AutoAttDropTest() { layRows(); }

    // Emptying the table first lets a test call this again to get back to the same start: MARY
    // with 500 sold and 100 dropped, the long name with 80 and 0.
    static void layRows()
    {
        db::Database::fromAlias("TempData").emptyTable("AutoAtt");
        addAutoAtt("MARY", 500, 100);
        addAutoAtt(kLongName, 80, 0);
    }

    clock::ManualClock clock;
    log::ErrorLog log{clock};
    qem::testing::prompts::ScriptedPrompter prompter;
    std::optional<std::string> supervisor;
    int supervisorChecks = 0;
    // The callback reads the supervisor member when it is called, so a value set after
    // construction counts. This member comes after the prompter and the log because it is built
    // from them.
    AutoAttDrops drops{{prompter, log, [this] {
                            ++supervisorChecks;
                            return supervisor;
                        }}};
};

TEST_F(AutoAttDropTest, ListsNamesAndShowsABalanceByTheWholeName)
{
    // MARY was laid first but is listed second, which shows that the order comes from the key and
    // not from the time of entry.
    EXPECT_EQ(AutoAttDrops::names(), (std::vector<std::string>{kLongName, "MARY"})) << "in key order";
    const auto mary = AutoAttDrops::ShowAttendantBalance("MARY");
    ASSERT_TRUE(mary);
    EXPECT_EQ(mary->sales, "500.00");
    EXPECT_EQ(mary->drops, "100.00");
    EXPECT_EQ(mary->balance, "400.00");
    EXPECT_TRUE(AutoAttDrops::ShowAttendantBalance(kLongName));
    EXPECT_FALSE(AutoAttDrops::ShowAttendantBalance("mary")) << "the name must match exactly";
}

TEST_F(AutoAttDropTest, EachDropIsReadAsMoneyAndANegativeOneNeedsASupervisor)
{
    using R = AutoAttDrops::DropResult;
    const struct {
        const char* rule;
        std::string name;
        const char* amount;
        std::optional<std::string> supervisor;
        R result;
        double dropAfter;
        bool incorrectBox;
        int checks;
    } cases[] = {
        {"a drop adds to the drops", "MARY", "50.25", std::nullopt, R::Added, 150.25, false, 0},
        {"a long name's row is found by the whole name", kLongName, "30", std::nullopt, R::Added, 30, false, 0},
        {"a correction with a supervisor holding Six", "MARY", "-50", "SUPER", R::Added, 50, false, 1},
        {"a correction nobody allowed", "MARY", "-50", std::nullopt, R::NotAllowed, 100, false, 1},
        {"zero", "MARY", "0", std::nullopt, R::IncorrectAmount, 100, true, 0},
        {"not a number", "MARY", "12x", std::nullopt, R::IncorrectAmount, 100, true, 0},
        {"no such attendant", "PETER", "20", std::nullopt, R::NoAttendant, 100, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        layRows();
        supervisorChecks = 0;
        supervisor = c.supervisor;
        if (c.incorrectBox)
            prompter.expectError("Incorrect Amount");
        EXPECT_EQ(drops.AddDrop(c.name, c.amount), c.result);
        prompter.verify();
        // PETER has no row to read, so his case checks that MARY's drops were left alone.
        EXPECT_DOUBLE_EQ(dropOf(c.name == "PETER" ? "MARY" : c.name), c.dropAfter);
        EXPECT_EQ(supervisorChecks, c.checks);
    }
}

// As doubles, 0.1 + 0.2 gives 0.30000000000000004, and EXPECT_EQ compares exactly, so a plain
// floating-point sum would fail here.
TEST_F(AutoAttDropTest, DropsAddUpAsMoney)
{
    addAutoAtt("JOHN", 0.3, 0.1);
    ASSERT_EQ(drops.AddDrop("JOHN", "0.2"), AutoAttDrops::DropResult::Added);
    EXPECT_EQ(dropOf("JOHN"), 0.3) << "no binary fraction creeps into the total";
    EXPECT_EQ(AutoAttDrops::ShowAttendantBalance("JOHN")->balance, "0.00");
}

TEST_F(AutoAttDropTest, ACorrectionIsLoggedWithItsSupervisor)
{
    supervisor = "SUPER";
    ASSERT_EQ(drops.AddDrop("MARY", "-50"), AutoAttDrops::DropResult::Added);
    EXPECT_EQ(station.logMessages("C:\\QemPos\\Error.Log"),
              std::vector<std::string>{"AutoSale drop of -50 for MARY allowed by SUPER"});
}

}  // namespace
}  // namespace qem::till::core::autosale::testing
