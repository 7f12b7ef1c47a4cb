/*
 * Drives the manual fuel sale against the station's database tables and pump files, with scripted
 * prompts in place of a cashier. A sale takes two calls in a fixed order: AmountExit works out
 * litres, price and grade from the pump and amount texts, then BitBtn2Click books that calculation
 * if it gets the same two texts. The fixture snapshots the figures a sale moves, so a test can
 * compare them before and after and show either the exact change or that nothing moved. Rows in
 * the Display table are read back separately, because they carry the rounded litres while the
 * running totals carry the full quotient.
 */
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/forecourt/manual/manualsale.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qem::till::forecourt::manual::testing {
namespace {

using posting::testing::money;

namespace displayFields = field::Display;
namespace gradeFields = field::Grade;

namespace k = domain::pumpfile::pumpkeys;

// The same text is expected for a missing price and for an amount that is not a number. The line
// break is written \n\r, and the comparison depends on that order.
const std::string NoPrice = "One of the fuel prices is not set up!\n\rPlease Run QemConfig and set up these prices";

// Demo station, four pumps: hose 1 of every pump draws UNLEADED 95 from tank 1 (18000 litres).
class ManualSaleTest : public posting::testing::PostingTest {
protected:
    ManualSaleTest()
    {
        // At 15.00 a litre, 100.00 buys 6.666... litres, so the rounded figure and the quotient
        // differ and a test can tell which one was booked.
        setField("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 95", gradeFields::Price1,
                 qem::db::Value::money({money("15.00").raw()}));
        // Gives pump 2's first hose a known mechanical reading, from which the stack row's opening
        // and closing readings can be predicted.
        domain::pumpfile::PumpFile(2).write(k::Mechanical(1), 1000.0);
    }

    // What a manual sale on pump 2 books, read back.
    struct Books {
        int stackRows;
        double gradeLitres;
        text::Currency gradeMoney;
        double hoseLitres;
        double tankLevel;
        double mechanicalTote;
        double mechanicalInFile;
        // Defaulting <=> also declares a defaulted ==, which EXPECT_EQ uses on whole snapshots.
        // The doubles compare exactly, so "unchanged" allows no rounding drift.
        auto operator<=>(const Books&) const = default;
    };
    static Books books()
    {
        // The values follow the member order of Books. The mechanical total is read twice, from
        // the Totalise table and from the pump's own file, because a booking has to bring both to
        // the same value.
        return {rowCount("DispData", "Display"),
                numberOf("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 95", gradeFields::TotalLit),
                moneyOf("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 95", gradeFields::TotalCurr),
                numberOf("ConfigData", "PumpConf", field::PumpConf::Number, 2, field::PumpConf::TotalLit1),
                numberOf("ConfigData", "TankConf", field::TankConf::Number, 1, field::TankConf::Level),
                numberOf("ConfigData", "Totalise", field::Totalise::NumberHose, 2, field::Totalise::MTote1),
                domain::pumpfile::PumpFile(2).read(k::Mechanical(1))};
    }

    // The prompter comes before the sale because the sale is built from it. The closures capture
    // the fixture, so log lines and refreshes land in members that a test can inspect.
    qem::testing::prompts::ScriptedPrompter prompter;
    int stackRefreshes = 0;
    ManualFuelSale sale{{.prompter = prompter,
                         .clock = clock,
                         .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                         .PumpCount = [] { return 4; },
                         .CashierName = [] { return std::string("MANAGER"); },
                         .RefreshStackStates = [this] { ++stackRefreshes; }}};
};

TEST_F(ManualSaleTest, StacksTheShownLitresAndBooksTheQuotientEverywhereElse)
{
    // Taken before the calculation, so the later differences cover both AmountExit and the
    // booking.
    const Books before = books();
    const auto worked = sale.AmountExit("2", "100.00");
    ASSERT_TRUE(worked);
    EXPECT_EQ(worked->litresShown, "6.67");
    EXPECT_EQ(worked->priceShown, "15.00");
    EXPECT_EQ(worked->grade, "UNLEADED 95");

    ASSERT_TRUE(sale.BitBtn2Click("2", "100.00"));

    qem::db::Table stack("DispData", "Display");
    stack.open();
    ASSERT_EQ(stack.recordCount(), 1);
    EXPECT_EQ(stack.fieldByName(displayFields::Pump).asInteger(), 2);
    EXPECT_EQ(stack.fieldByName(displayFields::Hose).asInteger(), 1);
    EXPECT_EQ(stack.fieldByName(displayFields::Attendant).asString(), "MANAGER");
    EXPECT_EQ(stack.fieldByName(displayFields::Cashier).asString(), "MANAGER");
    EXPECT_EQ(stack.fieldByName(displayFields::FuelType).asString(), "UNLEADED 95");
    EXPECT_EQ(stack.fieldByName(displayFields::SaleType).asString(), "Manual");
    EXPECT_TRUE(stack.fieldByName(displayFields::FuelSale).asBoolean());
    EXPECT_EQ(stack.fieldByName(displayFields::UnitCost).asMoney().units, money("15.00").raw());
    EXPECT_EQ(stack.fieldByName(displayFields::TotalCurr).asMoney().units, money("100.00").raw());
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::Quantity).asFloat(), 6.67);
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::MecOpen).asFloat(), 1000.0);
    // The closing reading is the opening one plus the shown litres: 1000.0 + 6.67 = 1006.67, not
    // 1006.666...
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::MecClose).asFloat(), 1006.67);

    // The running totals are checked against the unrounded quotient. Booking 6.67 instead would
    // put them about 0.0033 litres too high on this one sale.
    const double litres = 100.0 / 15.0;
    const Books after = books();
    EXPECT_DOUBLE_EQ(after.gradeLitres - before.gradeLitres, litres);
    EXPECT_EQ(after.gradeMoney - before.gradeMoney, money("100.00"));
    EXPECT_DOUBLE_EQ(after.hoseLitres - before.hoseLitres, litres);
    // A level near 18000 has far coarser floating-point steps than a figure near 6.67, so the
    // difference needs a tolerance where the other totals compare to within a few units in the
    // last place.
    EXPECT_NEAR(before.tankLevel - after.tankLevel, litres, 1e-9);
    EXPECT_DOUBLE_EQ(after.mechanicalTote - before.mechanicalTote, litres);
    EXPECT_DOUBLE_EQ(after.mechanicalInFile, after.mechanicalTote) << "the pump file follows the commit";
    EXPECT_EQ(rowCount("TempData", "PumpSale"), 0);
    EXPECT_EQ(stackRefreshes, 1);
}

// The till holds no electronic reading of pump 2's hose until a sale has been booked on it; then
// the next manual sale opens at the reading that sale left in the pump's file.
TEST_F(ManualSaleTest, TheStackRowCarriesOnlyElectronicReadingsTheTillHolds)
{
    ASSERT_TRUE(sale.AmountExit("2", "100.00"));
    ASSERT_TRUE(sale.BitBtn2Click("2", "100.00"));
    // Read between the two sales, so it is the value the second sale has to open at.
    const auto held = domain::pumpfile::PumpFile(2).contents().find(k::Electronic(1));
    ASSERT_TRUE(held) << "the booking leaves the hose's reading in the pump's file";
    ASSERT_TRUE(sale.AmountExit("2", "30.00"));
    ASSERT_TRUE(sale.BitBtn2Click("2", "30.00"));

    qem::db::Table stack("DispData", "Display");
    stack.open();
    ASSERT_EQ(stack.recordCount(), 2);
    stack.first();
    EXPECT_TRUE(stack.fieldByName(displayFields::ElecOpen).isNull());
    EXPECT_TRUE(stack.fieldByName(displayFields::ElecClose).isNull());
    stack.next();
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::ElecOpen).asFloat(), *held);
    // 30.00 at 15.00 a litre is exactly 2 litres, so the close is the held reading plus 2.0.
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::ElecClose).asFloat(), *held + 2.0);
}

TEST_F(ManualSaleTest, FiguresShowFourSignificantDigitsWithTwoDecimals)
{
    struct Case {
        const char* amount;
        // At 15.00 a litre, 2185.17 gives 145.678, which is 145.7 to four significant digits and
        // is then padded to 145.70. 685.17 gives 45.678 and so 45.68, where both limits agree.
        // 1.50 gives 0.1, shown as 0.10.
        const char* litres;
    } const cases[] = {{"2185.17", "145.70"}, {"685.17", "45.68"}, {"1.50", "0.10"}};
    for (const Case& c : cases) {
        const auto worked = sale.AmountExit("1", c.amount);
        ASSERT_TRUE(worked) << c.amount;
        EXPECT_EQ(worked->litresShown, c.litres) << c.amount;
    }
}

TEST_F(ManualSaleTest, APumpOutsideTheForecourtIsNotEnabled)
{
    // The environment reports four pumps, so 0, 5 and -1 fall outside 1 to 4, and text that is not
    // a number gets the same answer.
    for (const char* pump : {"0", "5", "-1", "two", ""}) {
        prompter.expectError("Pump number not Enabled");
        EXPECT_FALSE(sale.PumpNumberKeyPress(pump)) << pump;
        prompter.expectError("Pump number not Enabled");
        EXPECT_FALSE(sale.AmountExit(pump, "100.00")) << pump;
        // No message is scripted for OK: with no calculation behind it, it just returns false.
        EXPECT_FALSE(sale.BitBtn2Click(pump, "100.00")) << pump;
    }
    // The highest pump is accepted, which fixes the upper bound as inclusive.
    EXPECT_TRUE(sale.PumpNumberKeyPress("4"));
    EXPECT_EQ(rowCount("DispData", "Display"), 0);
}

TEST_F(ManualSaleTest, NoPriceOrNoAmountWorksNothingOutAndOkBooksNothing)
{
    const Books before = books();
    prompter.expectError(NoPrice);
    EXPECT_FALSE(sale.AmountExit("2", "ten"));
    // A price of zero counts as not set up, so the amount is not divided by it.
    setField("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 95", gradeFields::Price1,
             qem::db::Value::money({0}));
    prompter.expectError(NoPrice);
    EXPECT_FALSE(sale.AmountExit("2", "100.00"));
    // The failed AmountExit left no calculation to book, so OK returns false although both texts
    // are well formed.
    EXPECT_FALSE(sale.BitBtn2Click("2", "100.00"));
    EXPECT_EQ(books(), before);
}

TEST_F(ManualSaleTest, OkBooksOnlyTheCalculationTheBoxesStillShowAndOnlyOnce)
{
    EXPECT_FALSE(sale.BitBtn2Click("2", "100.00")) << "before any calculation";
    ASSERT_TRUE(sale.AmountExit("2", "100.00"));
    EXPECT_FALSE(sale.BitBtn2Click("2", "120.00")) << "the amount changed since";
    EXPECT_FALSE(sale.BitBtn2Click("3", "100.00")) << "the pump changed since";
    // Works the sum out afresh after the two refusals, so the test does not settle whether a
    // refused OK discards the calculation.
    ASSERT_TRUE(sale.AmountExit("2", "100.00"));
    EXPECT_TRUE(sale.BitBtn2Click("2", "100.00"));
    // A booking uses up its calculation. Without that, a second click on OK would put the same
    // sale on the stack twice.
    EXPECT_FALSE(sale.BitBtn2Click("2", "100.00")) << "booked already";
    EXPECT_EQ(rowCount("DispData", "Display"), 1);
}

// Any table that refuses its part leaves every table and the pump file as they were.
TEST_F(ManualSaleTest, AFailureAtAnyTableBooksNothing)
{
    // These are the five tables a booking writes to. Failing them one at a time shows that a late
    // failure also undoes what went before it.
    struct Case {
        const char* alias;
        const char* table;
    } const cases[] = {{"DispData", "Display"}, {"ConfigData", "Grade"},    {"ConfigData", "PumpConf"},
                       {"ConfigData", "TankConf"}, {"ConfigData", "Totalise"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const Books before = books();
        // Worked out while the table is still in place, so the failure falls in the booking and
        // not in the price lookup.
        ASSERT_TRUE(sale.AmountExit("2", "100.00"));
        qem::db::Database::fromAlias(c.alias).renameTable(c.table, "Away");
        prompter.expectError("Unable to Update!");
        EXPECT_FALSE(sale.BitBtn2Click("2", "100.00"));
        // The name has to be restored before books() runs, since the snapshot reads these same
        // tables.
        qem::db::Database::fromAlias(c.alias).renameTable("Away", c.table);
        EXPECT_EQ(books(), before);
        // The counter is not reset between rounds, so zero here means none of the failed bookings
        // so far refreshed the stack display.
        EXPECT_EQ(stackRefreshes, 0);
    }
}

}  // namespace
}  // namespace qem::till::forecourt::manual::testing
