/*
 * Checks that taking a delivery moves it whole: the Display row goes, one fuel line appears in
 * SaleTemp, and the receipt data and stack display follow. The refusal and failure tests check the
 * reverse, that nothing moved. They compare the stack, the sale lines or a snapshot from before
 * the call with the state after it, and count stack refreshes, which must happen only for a
 * delivery that was taken.
 */
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/pumpsale/tests/pumpsalestation.h"

#include <gtest/gtest.h>

namespace qem::till::core::pumpsale::testing {
namespace {

using PumpRingTest = PumpSaleStationTest;

// Opens the table anew on each call, so the assertions see what is stored and not the state of a
// cursor left over from the code under test.
std::vector<sale::SaleTempLine> saleLines()
{
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    return sale::readSaleTemp(saleTemp);
}

// Keeps the stack's own order, so comparing the result also proves that the remaining deliveries
// did not change places.
std::vector<int> stackNumbers(int pump)
{
    std::vector<int> numbers;
    for (const auto& row : pumpStack(pump))
        numbers.push_back(row.Number);
    return numbers;
}

TEST_F(PumpRingTest, TakenDeliveryBecomesAFuelLineAndOnlyItLeavesTheStack)
{
    const int first = stack({.pump = 3});
    // The delivery in the middle is the one taken, and its attendant differs from its neighbours'.
    // Taking the first or last row by mistake would show up in both the stack and the line.
    const int second = stack({.pump = 3, .attendant = "MARY"});
    const int third = stack({.pump = 3});
    const int otherPump = stack({.pump = 4});
    ASSERT_EQ(stackNumbers(3), (std::vector<int>{first, second, third}));
    sale.ReceiptData.Invoice = "1041";

    PumpRing ring(sale, ringSettings);
    EXPECT_EQ(ring.TakePumpSale(std::to_string(second), "ANNA").outcome, TakeOutcome::Taken);

    EXPECT_EQ(stackNumbers(3), (std::vector<int>{first, third}));
    EXPECT_EQ(stackNumbers(4), std::vector<int>{otherPump});
    const auto lines = saleLines();
    ASSERT_EQ(lines.size(), 1u);
    const sale::SaleTempLine& line = lines[0];
    // Date and time are those of the delivery as stack() wrote them, not the moment it was taken.
    // The one delivery time fills both TIME and PumpTime.
    EXPECT_EQ(db::formatDate(*line.DATE), "2026-03-01");
    EXPECT_EQ(db::formatTime(*line.TIME), "13:58:07");
    EXPECT_EQ(db::formatTime(*line.PumpTime), "13:58:07");
    EXPECT_EQ(line.Description, "UNLEADED 95");
    EXPECT_EQ(line.Attendant, "MARY");
    EXPECT_EQ(line.Pump, "3");
    EXPECT_EQ(line.Hose, "2");
    EXPECT_DOUBLE_EQ(line.Quantity, 2.023);
    // The whole amount, VAT included, in both money fields; no VAT of its own.
    EXPECT_EQ(line.UnitCost, money("45.50"));
    // UnitCost holds the amount of the whole line here, not a price per litre; that price is in
    // PPL. With the fixture's numbers, 2.023 litres at 22.49 is 45.497, rounded to the 45.50 in
    // both money fields.
    EXPECT_EQ(line.TotalCurr, money("45.50"));
    EXPECT_EQ(line.VAT, text::Currency{});
    EXPECT_EQ(line.PPL, money("22.49"));
    // The cost price is looked up by grade when the delivery is taken; the Display row written by
    // stack() is given none.
    EXPECT_EQ(line.PurcCost, money("20.10"));  // the grade's Price2
    EXPECT_TRUE(line.FuelSale);
    EXPECT_EQ(line.SaleType, "Manual");
    EXPECT_EQ(line.FleetNum, "F9");
    EXPECT_EQ(line.OrderNum, "ORD4");
    EXPECT_EQ(line.OdoNum, "120500");
    EXPECT_EQ(line.DriverName, "SAM");
    EXPECT_EQ(line.DriverNum, "D12");
    EXPECT_DOUBLE_EQ(line.MecClose, 1002.023);
    EXPECT_DOUBLE_EQ(line.ElecOpen, 5000);
    {
        db::Table saleTemp("TempData", "SaleTemp");
        saleTemp.open();
        // The row on the stack names MANAGER as cashier, so ANNA proves that the name passed to
        // TakePumpSale wins. The invoice number comes from ReceiptData, set before the take.
        EXPECT_EQ(saleTemp.fieldByName(field::SaleTemp::Cashier).asString(), "ANNA");
        EXPECT_EQ(saleTemp.fieldByName(field::SaleTemp::Invoice).asString(), "1041");
    }

    // The receipt takes over the delivery's details as well: the attendant goes into two fields,
    // and the fleet number F9 goes into Address.
    EXPECT_EQ(sale.ReceiptData.Attendant, "MARY");
    EXPECT_EQ(sale.ReceiptData.Joggie, "MARY");
    EXPECT_EQ(sale.ReceiptData.Pump, "3");
    EXPECT_EQ(sale.ReceiptData.Address, "F9");
    EXPECT_EQ(sale.ReceiptData.GradeCost, money("20.10"));
    EXPECT_EQ(sale.ReceiptData.SaleCashier, "");  // held only while the line was written
    EXPECT_TRUE(sale.SaleInProgress);
    EXPECT_EQ(stackRefreshes, 1);

    // The total must take the line's amount as it stands. Multiplying UnitCost by Quantity would
    // give 45.50 times 2.023, about 92.05.
    sale.CalCulateSales();
    EXPECT_EQ(sale.totals.runningTotal, money("45.50"));
    EXPECT_EQ(sale.totals.runningVat, text::Currency{});
}

TEST_F(PumpRingTest, UnknownGradeRingsWithNoCostPrice)
{
    // A grade without a cost price must not block the sale: the lookup gives 0 and the line is
    // written with that.
    const int number = stack({.grade = "PARAFFIN"});
    EXPECT_EQ(GradeCostPrice("PARAFFIN"), text::Currency{});
    EXPECT_EQ(PumpRing(sale, ringSettings).TakePumpSale(std::to_string(number), "ANNA").outcome, TakeOutcome::Taken);
    EXPECT_EQ(saleLines().at(0).PurcCost, text::Currency{});
}

TEST_F(PumpRingTest, DeliveryNoLongerOnTheStackChangesNothing)
{
    stack({});
    const auto before = snapshot();
    PumpRing ring(sale, ringSettings);
    // A number that matches no delivery, an empty one and one that is not numeric are all answered
    // with NotFound and not with an exception. No prompt is expected for them either.
    for (const char* number : {"999", "", "abc"})
        EXPECT_EQ(ring.TakePumpSale(number, "ANNA").outcome, TakeOutcome::NotFound) << number;
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(stackRefreshes, 0);
}

// One pump sale per sale, and none beside an account line, while tagging or the firm's mode is on.
TEST_F(PumpRingTest, AccountSaleRuleRefusesOnlyWhileTaggingOrTheFirmsModeIsOn)
{
    // What the open sale holds before the delivery is taken; `taken` in Case is the expected
    // answer of the rule.
    enum class Already { Nothing, FuelLine, AccountLine, ShopLine };
    struct Case {
        const char* name;
        bool tagging;
        bool ulmaq;
        Already already;
        bool taken;
    };
    // Either setting alone turns the rule on. A shop line never stands in the way, while a fuel
    // line or an account line does, and with both settings off even a second fuel line is
    // accepted.
    const std::vector<Case> cases{
        {"rule off, second pump sale", false, false, Already::FuelLine, true},
        {"tagging, first pump sale", true, false, Already::Nothing, true},
        {"both on, first pump sale", true, true, Already::Nothing, true},
        {"tagging, beside a shop line", true, false, Already::ShopLine, true},
        {"tagging, second pump sale", true, false, Already::FuelLine, false},
        {"firm's mode, second pump sale", false, true, Already::FuelLine, false},
        {"tagging, beside an account line", true, false, Already::AccountLine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the sale and the stack are emptied each time. A line
        // left from the case before would change the rule's answer.
        sale.ClearSale();
        db::Database::fromAlias("DispData").emptyTable("Display");
        switch (c.already) {
        case Already::Nothing:
            break;
        case Already::FuelLine:
            addFuelLine(1, 1, "10", "224.90", "22.49", "JOHN");
            break;
        case Already::ShopLine:
            sale.BitBtn1Click("101");
            break;
        case Already::AccountLine: {
            sale.BitBtn1Click("101");
            // The sale was just cleared, so the shop line is its only row and the opened table
            // stands on it. Setting Debtor is what turns that line into an account line for the
            // rule.
            db::Table saleTemp("TempData", "SaleTemp");
            saleTemp.open();
            saleTemp.edit();
            saleTemp.fieldByName(field::SaleTemp::Debtor).setAsBoolean(true);
            saleTemp.post();
            saleTemp.close();
            break;
        }
        }
        const int number = stack({.pump = 2});
        // Counted after the setup, so it is 0 for an empty sale and 1 otherwise; a taken delivery
        // adds exactly one line to that.
        const auto linesBefore = saleLines().size();
        if (!c.taken)
            prompter.expectError("Cannot Collect Multiple Sales If Debtor Sale In Progress ");

        const auto result = PumpRing(sale, {c.tagging, c.ulmaq}).TakePumpSale(std::to_string(number), "ANNA");
        // Checked inside the loop so that a refusal which raised no prompt is reported under its
        // own case.
        prompter.verify();

        EXPECT_EQ(result.outcome, c.taken ? TakeOutcome::Taken : TakeOutcome::Refused);
        EXPECT_EQ(saleLines().size(), linesBefore + (c.taken ? 1 : 0));
        // Only the new delivery is on pump 2, so the stack size says directly whether it left.
        EXPECT_EQ(stackNumbers(2).size(), c.taken ? 0u : 1u);
    }
}

TEST_F(PumpRingTest, RefusedDeliveryLeavesTheSalesRecordAlone)
{
    addFuelLine(1, 1, "10", "224.90", "22.49", "JOHN");
    sale.ReceiptData.Attendant = "JOHN";
    // PETER and pump 2 differ from what the receipt holds, so any detail copied before the rule is
    // checked would show.
    const int number = stack({.pump = 2, .attendant = "PETER"});
    prompter.expectError("Cannot Collect Multiple Sales If Debtor Sale In Progress ");
    ringSettings.TaggingEnabled = true;
    PumpRing(sale, ringSettings).TakePumpSale(std::to_string(number), "ANNA");
    EXPECT_EQ(sale.ReceiptData.Attendant, "JOHN");
    EXPECT_EQ(sale.ReceiptData.Pump, "");
}

// Deleting the stack row first and writing the line after must never lose the delivery.
TEST_F(PumpRingTest, FailureAfterTheStackDeleteKeepsTheDeliveryOnItsStack)
{
    const int number = stack({.pump = 3});
    db::Database::fromAlias("TempData").deleteTable("SaleTemp");
    // Taken after SaleTemp was dropped, so the missing table is part of the state compared. What
    // must match is everything TakePumpSale could have changed, above all the deleted Display row
    // coming back.
    const auto before = snapshot();
    const auto attendantBefore = sale.ReceiptData.Attendant;

    EXPECT_EQ(PumpRing(sale, ringSettings).TakePumpSale(std::to_string(number), "ANNA").outcome, TakeOutcome::Failed);

    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(stackNumbers(3), std::vector<int>{number});
    // The receipt data lives in memory, where rolling back a transaction cannot restore it, so it
    // needs its own check. The same goes for SaleInProgress.
    EXPECT_EQ(sale.ReceiptData.Attendant, attendantBefore);
    EXPECT_FALSE(sale.SaleInProgress);
    EXPECT_EQ(stackRefreshes, 0);
}

}  // namespace
}  // namespace qem::till::core::pumpsale::testing
