/*
 * Drives an open sale through code entry, quantity changes, line removal, cancellation and the
 * cash drawer calculation. Codes go in through BitBtn1Click, and the effects are then read from
 * the returned outcome, the SaleTemp rows, the running totals, the Void rows and the recorded
 * sounds. GoogleTest builds a new fixture for each test, but steps within one test share the same
 * sale and tables, so their order matters. Prompts are scripted before the call that shows them.
 * Test data that the sale does not enter itself is written straight into the database tables.
 */
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/fieldnames.h"
#include "till/core/sale/tests/salestation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

namespace qem::till::core::sale::testing {
namespace {

// Event numbers as SignalSoundEvent receives them. The recorder keeps them in call order, so
// comparing the whole vector also shows that no further sound was signalled.
constexpr int kDoError = 3;
constexpr int kDoGoodScan = 6;
constexpr int kDoBadScan = 7;

using OpenSaleTest = SaleStationTest;

// The shift's cash takings and what was dropped of them.
void setCashTakings(const char* amount, const char* dropped)
{
    // Only the first PayType row is edited, so the table must already hold one. Its other fields
    // and the remaining rows keep their demo values.
    db::Table payType("TempData", "PayType");
    payType.open();
    payType.first();
    payType.edit();
    payType.fieldByName(field::PayType::Amount).setValue(db::moneyValue(money(amount)));
    payType.fieldByName(field::PayType::Drop).setValue(db::moneyValue(money(dropped)));
    payType.post();
    payType.close();
}

// Reads the table afresh on each call and returns copies, so a vector taken earlier does not
// follow later changes to the sale. Tests use this to compare before and after.
std::vector<SaleTempLine> saleLines()
{
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    return readSaleTemp(saleTemp);
}

// Demo item 101 "COLA 330ML CAN": 9.60 + 1.44 VAT = 11.04, 24 on hand, group COLD.
TEST_F(OpenSaleTest, StockItemRingsOneLineAtItsRoundedPrices)
{
    const EntryResult result = sale.BitBtn1Click("101");
    EXPECT_EQ(result.outcome, EntryOutcome::ShopLines);

    const auto lines = saleLines();
    // An assertion that ends the test here keeps lines[0] from being read when nothing was rung.
    ASSERT_EQ(lines.size(), 1u);
    const SaleTempLine& line = lines[0];
    EXPECT_EQ(line.Description, "COLA 330ML CAN");
    EXPECT_DOUBLE_EQ(line.PluCode, 101);
    EXPECT_DOUBLE_EQ(line.Quantity, 1);
    EXPECT_EQ(line.UnitCost, money("9.60"));
    EXPECT_EQ(line.VAT, money("1.44"));
    EXPECT_EQ(line.TotalCurr, money("11.04"));
    EXPECT_EQ(line.LineTotal, money("11.04"));
    EXPECT_EQ(line.PurcCost, money("7.68"));
    EXPECT_EQ(line.DriverNum, "24");  // stock on hand, shown as "On Hand"
    EXPECT_EQ(line.SaleType, "Sundry");
    EXPECT_EQ(line.Standalone, "COLD");
    EXPECT_FALSE(line.FuelSale);
    EXPECT_EQ(line.Attendant, "MANAGER");  // the cashier when no pump attendant was rung
    // DATE may be empty, so it is checked before it is dereferenced. The expected day is that of
    // the fixture's manual clock, not of the machine running the test.
    ASSERT_TRUE(line.DATE);
    EXPECT_EQ(db::formatDate(*line.DATE), "2026-03-01");

    EXPECT_EQ(devices.sounds, std::vector<int>{kDoGoodScan});
    // The first line of a sale shows the same figure twice: its own amount and the sale total so
    // far.
    EXPECT_EQ(devices.pole, (std::vector<PoleItem>{{"COLA 330ML CAN", money("11.04"), money("11.04")}}));
    EXPECT_TRUE(sale.SaleInProgress);
    EXPECT_EQ(sale.boxes.total, "R  11.04");
    EXPECT_EQ(sale.ReceiptData.Amount, money("11.04"));
}

// A pack whose count cannot be kept rings nothing: neither its header nor any of its items.
TEST_F(OpenSaleTest, PackThatFailsHalfWayLeavesTheSaleAsItWas)
{
    // The first sale line is there before the pack fails, so the test can tell undoing the pack
    // from emptying the whole sale.
    addPack(557, {101, 102});
    sale.BitBtn1Click("101");
    const auto before = saleLines();
    // With CombSale gone, the pack cannot be counted. The table is dropped after the first line
    // was rung and copied, so only the pack entry meets the failure.
    db::Database::fromAlias("TempData").deleteTable("CombSale");

    EXPECT_EQ(sale.BitBtn1Click("557").outcome, EntryOutcome::Nothing);

    const auto after = saleLines();
    ASSERT_EQ(after.size(), before.size());
    // The same Number shows that the earlier line itself survived, rather than being deleted and
    // rung again.
    EXPECT_EQ(after[0].Number, before[0].Number);
    EXPECT_EQ(sale.totals.runningTotal, money("11.04"));
}

// One stock record with its four-decimal prices, followed by the two-decimal amounts expected on
// its sale line. Money is kept as text here and converted by money(), which avoids binary
// fractions in the expected values.
struct FourDecimalItem {
    int plu;
    const char* unitPrice;
    const char* vat;
    const char* sellingPrice;
    const char* unitCost;  // rounded to the currency decimals, halves away from zero
    const char* lineVat;
    const char* totalCurr;
};

// Prices kept to four decimals ring at the currency's two; the sale adds the rounded amounts.
TEST_F(OpenSaleTest, PricesOfMoreThanTwoDecimalsRingRoundedToTheCurrencyDecimals)
{
    // Each amount is rounded by itself. Item 9002 shows it: 9.6050 becomes 9.61 and 1.4449 becomes
    // 1.44, which add to 11.05, yet the line total is 11.04 because it is rounded from the selling
    // price 11.0449. Item 9003 takes a cost of exactly half a cent up to 0.01, while its VAT of
    // 0.0049 falls to 0.00.
    const FourDecimalItem items[] = {
        {9001, "9.6049", "1.4450", "11.0499", "9.60", "1.45", "11.05"},
        {9002, "9.6050", "1.4449", "11.0449", "9.61", "1.44", "11.04"},
        {9003, "0.0050", "0.0049", "0.0051", "0.01", "0.00", "0.01"},
    };
    namespace f = field::Stock;
    db::Table stock("PermData", "Stock");
    stock.open();
    for (const FourDecimalItem& item : items) {
        stock.append();
        stock.fieldByName(f::Plunumber).setAsFloat(item.plu);
        stock.fieldByName(f::Description).setValue("ITEM " + std::to_string(item.plu));
        stock.fieldByName(f::UnitPrice).setValue(db::moneyValue(money(item.unitPrice)));
        stock.fieldByName(f::Vat).setValue(db::moneyValue(money(item.vat)));
        stock.fieldByName(f::SellingPrice).setValue(db::moneyValue(money(item.sellingPrice)));
        stock.post();
    }
    stock.close();

    // Items are rung in array order, because the checks below pair line n with items[n].
    for (const FourDecimalItem& item : items)
        sale.BitBtn1Click(std::to_string(item.plu));

    const auto lines = saleLines();
    ASSERT_EQ(lines.size(), std::size(items));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(items[n].plu);
        EXPECT_EQ(lines[n].UnitCost, money(items[n].unitCost));
        EXPECT_EQ(lines[n].VAT, money(items[n].lineVat));
        EXPECT_EQ(lines[n].TotalCurr, money(items[n].totalCurr));
        EXPECT_EQ(lines[n].LineTotal, money(items[n].totalCurr));
    }
    // The sum of the rounded lines: 11.05 + 11.04 + 0.01 = 22.10. The unrounded prices would add
    // to 22.0999. VAT is likewise 1.45 + 1.44 + 0.00 = 2.89.
    EXPECT_EQ(sale.totals.runningTotal, money("22.10"));
    EXPECT_EQ(sale.totals.runningVat, money("2.89"));
    EXPECT_EQ(sale.boxes.total, "R  22.10");
}

TEST_F(OpenSaleTest, WeighedBarCodeRingsTheItemAtTheBarCodePriceWithoutSound)
{
    // The bar code starts with this product number, and the next six digits, 001234, are the price
    // of 12.34. The number given here must therefore match the first six digits of the code.
    addWeighedItem(123456);
    EXPECT_EQ(sale.BitBtn1Click("1234560012340").outcome, EntryOutcome::ShopLines);

    const auto lines = saleLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].PluCode, 123456);
    EXPECT_EQ(lines[0].SaleType, "Weight");
    EXPECT_EQ(lines[0].TotalCurr, money("12.34"));
    // The quantity is worked back from the price. A kilogram sells at 80.00 x 1.25 x 1.15 =
    // 115.00, and 12.34 / 115.00 = 0.1073, kept to three decimals as 0.107.
    EXPECT_DOUBLE_EQ(lines[0].Quantity, 0.107);
    EXPECT_EQ(lines[0].DriverNum, "");  // no stock on hand for a weighed line
    EXPECT_TRUE(devices.sounds.empty());
    EXPECT_EQ(sale.totals.runningTotal, money("12.34"));
}

TEST_F(OpenSaleTest, PackRingsItsHeaderAndEverySetItemAndCountsThePack)
{
    // The zero sits in the middle of the list to show that an empty item is skipped and does not
    // end the pack. Product 104 therefore lands at lines[3], after the header, 101 and 102.
    addPack(555, {101, 102, 0, 104, 105, 106, 107, 108, 109, 110});
    EXPECT_EQ(sale.BitBtn1Click("555").outcome, EntryOutcome::ShopLines);

    const auto lines = saleLines();
    ASSERT_EQ(lines.size(), 10u);  // header + nine items; the empty third item is skipped
    EXPECT_EQ(lines[0].SaleType, "Combo");
    EXPECT_EQ(lines[0].Description, "PARTY PACK");
    EXPECT_EQ(lines[0].TotalCurr, text::Currency{});
    EXPECT_EQ(lines[0].Attendant, "");
    EXPECT_DOUBLE_EQ(lines[3].PluCode, 104);
    // Quantity 2 at 11.50. The header carries no amount, so the sale total comes from the item
    // lines alone; VAT is 9 x 2 x 1.50 = 27.00.
    EXPECT_EQ(lines[3].LineTotal, money("23.00"));
    EXPECT_EQ(sale.totals.runningTotal, money("207.00"));  // 9 items x 2 x 11.50
    EXPECT_EQ(sale.totals.runningVat, money("27.00"));
    EXPECT_EQ(rowCount("TempData", "CombSale"), 1);
}

TEST_F(OpenSaleTest, UnknownCodeSignalsBadScanAndLeavesTheSale)
{
    sale.BitBtn1Click("101");
    // Drops the good-scan sound of the first entry, so that the comparison below sees only what
    // the unknown code signals.
    devices.sounds.clear();
    EXPECT_EQ(sale.BitBtn1Click("999999").outcome, EntryOutcome::NotOnStockFile);
    EXPECT_EQ(devices.sounds, std::vector<int>{kDoBadScan});
    EXPECT_EQ(saleLines().size(), 1u);
}

TEST_F(OpenSaleTest, PumpNumberOpensTheRingWindowOnlyWithSomethingOutstanding)
{
    // Only pump 3 has something outstanding. The hook is set after the sale was built and still
    // takes effect, as the sale works on the fixture's environment.
    environment.hooks.GetCurrentStack = [](int pump) { return pump == 3 ? 1 : 0; };
    const EntryResult ring = sale.BitBtn1Click("3");
    EXPECT_EQ(ring.outcome, EntryOutcome::RingPump);
    EXPECT_EQ(ring.pump, 3);

    // Zero is handled as a pump number too: it gives the error prompt and sound. Code 5 lies
    // beyond the configured pump count and is not answered as a pump without a stack.
    prompter.expectError("There is no money outstanding for Pump 0");
    EXPECT_EQ(sale.BitBtn1Click("0").outcome, EntryOutcome::NoStack);
    EXPECT_EQ(devices.sounds, std::vector<int>{kDoError});

    EXPECT_EQ(sale.BitBtn1Click("5").outcome, EntryOutcome::Nothing);  // above the four pumps
}

TEST_F(OpenSaleTest, EmptyCodeRingsOffOnlyAnOpenSale)
{
    // The same empty code is tried before and after an item is rung; only the open sale makes the
    // difference.
    EXPECT_EQ(sale.BitBtn1Click("").outcome, EntryOutcome::Nothing);
    sale.BitBtn1Click("101");
    EXPECT_EQ(sale.BitBtn1Click("").outcome, EntryOutcome::PaymentWindow);
}

// Each scenario is a list of steps: a code, "*q" to multiply the last line, "-n" to remove the
// n-th line, "end" to cancel the sale.
TEST_F(OpenSaleTest, SaleScenariosGiveTotalsToTheCent)
{
    // The expected amounts are text for money() and may have four decimals. The weighed item needs
    // them: 12.34 / 1.15 = 10.7304 before VAT, which leaves 1.6096 VAT.
    struct Scenario {
        const char* name;
        std::vector<std::string> steps;
        const char* subTotal;
        const char* vat;
        const char* total;
        std::size_t lines;
    };
    // A quantity replaces the previous one and does not compound: "*3" then "*2" leaves 2 x 9.60 =
    // 19.20, not six items. The pack gives three lines, its header and two items, with a subtotal
    // of 2 x 2 x 10.00 = 40.00.
    const std::vector<Scenario> scenarios{
        {"two items", {"101", "203"}, "21.00", "3.15", "24.15", 2},
        {"quantity", {"101", "*3"}, "28.80", "4.32", "33.12", 1},
        {"quantity twice", {"101", "*3", "*2"}, "19.20", "2.88", "22.08", 1},
        {"removal", {"101", "203", "-1"}, "11.40", "1.71", "13.11", 1},
        {"weighed", {"1234560012340"}, "10.7304", "1.6096", "12.34", 1},
        {"weighed times two", {"1234560012340", "*2"}, "21.4608", "3.2192", "24.68", 1},
        {"pack", {"556"}, "40.00", "6.00", "46.00", 3},
        {"cancel", {"101", "203", "end"}, "0", "0", "0", 0},
    };
    addWeighedItem(123456);
    addPack(556, {101, 102});
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The scenarios share one sale, so whatever the previous one left open is cancelled first.
        // Without this, lines and totals would carry over.
        sale.cancelSale();
        for (const auto& step : s.steps) {
            if (step == "end") {
                sale.cancelSale();
            } else if (step[0] == '*') {
                prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, step.substr(1));
                sale.multiplyLastLine();
            } else if (step[0] == '-') {
                // Steps count lines from 1 and the vector from 0, while removeLine wants the
                // line's Number. The lines are read again because earlier steps may have changed
                // them; at() throws if a step names a line that is not there.
                sale.removeLine(saleLines().at(std::stoul(step.substr(1)) - 1).Number);
            } else {
                sale.BitBtn1Click(step);
            }
        }
        EXPECT_EQ(sale.totals.runningSubTotal, money(s.subTotal));
        EXPECT_EQ(sale.totals.runningVat, money(s.vat));
        EXPECT_EQ(sale.totals.runningTotal, money(s.total));
        EXPECT_EQ(saleLines().size(), s.lines);
    }
}

TEST_F(OpenSaleTest, MultiplierRefusesOutOfRangeQuantitiesAndFuelLines)
{
    sale.BitBtn1Click("101");
    // Both ends of the range: 1 is already too low and 10000 already too high. Text that is no
    // number gets the same answer as a quantity that is too low.
    const struct {
        const char* answer;
        const char* message;
    } refusals[] = {
        {"1", "You cannot multiply less then  1 !"},
        {"abc", "You cannot multiply less then  1 !"},
        {"10000", "You cannot multiply more then a 10000 items!"},
    };
    for (const auto& r : refusals) {
        // The input box comes first and the refusal follows the answer, so both are scripted
        // before the call.
        prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, r.answer);
        prompter.expectError(r.message);
        sale.multiplyLastLine();
    }
    EXPECT_DOUBLE_EQ(saleLines()[0].Quantity, 1);

    // The fuel line is appended last, which makes it the one multiplyLastLine acts on. The
    // quantity is still asked for before fuel is refused.
    addFuelLine(1, 1, "15.92", "100.00", "6.28", "JOHN");
    prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, "2");
    prompter.expectError("You cannot change a Fuel Quantity!");
    sale.multiplyLastLine();
    // 11.04 + 100.00. The fuel line was written straight to the table, so the total includes an
    // amount that was never entered as a code.
    EXPECT_EQ(sale.totals.runningTotal, money("111.04"));
}

TEST_F(OpenSaleTest, RemovingTheLastLineClearsTheSaleAndItsTotalsOnScreen)
{
    sale.BitBtn1Click("101");
    // Editing is switched on first, to show that removing the last line also ends the edit mode.
    sale.beginGridEdit();
    EXPECT_TRUE(sale.SaleGridEditMode);
    sale.removeLine(saleLines()[0].Number);

    EXPECT_TRUE(saleLines().empty());
    EXPECT_FALSE(sale.SaleInProgress);
    EXPECT_FALSE(sale.SaleGridEditMode);
    EXPECT_EQ(sale.totals.runningTotal, text::Currency{});
    // The box goes blank; it does not show a zero amount.
    EXPECT_EQ(sale.boxes.total, "");
    EXPECT_EQ(voidAmounts("Void"), std::vector<text::Currency>{money("11.04")});
    EXPECT_EQ(sale.BitBtn1Click("").outcome, EntryOutcome::Nothing);
}

TEST_F(OpenSaleTest, RemovedOrCancelledFuelLinesGoBackOnTheirPumpStack)
{
    namespace f = field::Display;
    addFuelLine(2, 1, "15.92", "100.00", "6.28", "JOHN");
    addFuelLine(3, 2, "10.00", "62.80", "6.28", "MARY");
    sale.BitBtn1Click("101");
    // The demo stack may already hold rows, so the checks count what is added to it.
    const int stackedBefore = rowCount("DispData", "Display");

    sale.removeLine(saleLines()[0].Number);
    auto display = rows("DispData", "Display");
    ASSERT_EQ(display.size(), static_cast<std::size_t>(stackedBefore + 1));

    sale.cancelSale();
    // Two more than at the start, not three: both fuel lines are back, while the shop item does
    // not go on a pump stack.
    EXPECT_EQ(rowCount("DispData", "Display"), stackedBefore + 2);
    EXPECT_TRUE(saleLines().empty());
    // The removed line has a row of its own. Cancelling adds one row for everything still on the
    // sale: 62.80 + 11.04 = 73.84.
    EXPECT_EQ(voidAmounts("Void"), (std::vector<text::Currency>{money("100.00"), money("73.84")}));

    db::Table stack("DispData", "Display");
    stack.open();
    // The delivery of pump 3 went back last, so it is the last row.
    stack.last();
    EXPECT_EQ(stack.fieldByName(f::Pump).asInteger(), 3);
    EXPECT_EQ(stack.fieldByName(f::Hose).asInteger(), 2);
    EXPECT_EQ(stack.fieldByName(f::FuelType).asString(), "UNLEADED 95");
    EXPECT_EQ(stack.fieldByName(f::Attendant).asString(), "MARY");
    // The unit cost on the stack is the price per litre, 6.28. On the sale line that price is in
    // PPL, and UnitCost holds the whole 62.80.
    EXPECT_EQ(db::moneyOf(stack.fieldByName(f::UnitCost)), money("6.28"));
    EXPECT_EQ(db::moneyOf(stack.fieldByName(f::TotalCurr)), money("62.80"));
    EXPECT_TRUE(stack.fieldByName(f::FuelSale).asBoolean());
}

TEST_F(OpenSaleTest, LcoLockGuardsRemoval)
{
    environment.settings.LockEndEnabled = true;
    environment.settings.LockPassword = "lco";
    sale.BitBtn1Click("101");

    // The password is asked for at every attempt, so each call below needs its own scripted
    // answer. A wrong one gives an error box when grid editing starts, but none when a line is
    // removed.
    prompter.expectInput({"Please Enter LCO Password", "", "", true}, "wrong");
    prompter.expectError("Password not on File! Please Enter Password");
    EXPECT_FALSE(sale.beginGridEdit());

    prompter.expectInput({"Please Enter LCO Password", "", "", true}, "wrong");
    sale.removeLine(saleLines()[0].Number);  // silently nothing
    EXPECT_EQ(saleLines().size(), 1u);

    prompter.expectInput({"Please Enter LCO Password", "", "", true}, "lco");
    sale.removeLine(saleLines()[0].Number);
    EXPECT_TRUE(saleLines().empty());
}

TEST_F(OpenSaleTest, CashDropWarningFollowsTheDrawerAboveItsLimit)
{
    // 600.00 less 100.00 dropped leaves 500.00. The limit is then set equal to it, which does not
    // warn, and one cent lower, which does.
    setCashTakings("600.00", "100.00");

    environment.settings.CashDrawerLimitText = "500.00";
    sale.CalCulateSales();
    EXPECT_EQ(sale.CashDropExcess, money("500.00"));
    EXPECT_FALSE(sale.cashDropFlashing);

    environment.settings.CashDrawerLimitText = "499.99";
    sale.CalCulateSales();
    EXPECT_TRUE(sale.cashDropFlashing);

    environment.settings.CashDrawerLimitText = "none";  // leaves the warning as it was
    sale.CalCulateSales();
    EXPECT_TRUE(sale.cashDropFlashing);
}

TEST_F(OpenSaleTest, FloatIsTakenOffTheDrawerAsAnAmountAndNoAmountCountsAsNoFloat)
{
    setCashTakings("500.00", "0");

    const struct {
        const char* floatText;
        const char* excess;
    } cases[] = {{"150.50", "349.50"}, {"150", "350.00"}, {"", "500.00"}, {"R150", "500.00"}, {nullptr, "500.00"}};
    // An empty text and a missing key are separate cases: nullptr stands for the key not being
    // there at all. "R150" shows that a currency sign makes the text no amount, so nothing is
    // taken off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floatText ? c.floatText : "(missing)");
        if (c.floatText)
            tillSettingsFile().write(qem::settings::qempos::Main::Float, c.floatText);
        else
            ini::IniFile(TillSettingsPath)
                .deleteKey(qem::settings::qempos::Main::Float.section, qem::settings::qempos::Main::Float.name);
        // The same sale object gives a new result for each case, so the float must be read at the
        // time of the calculation.
        sale.CalCulateSales();
        EXPECT_EQ(sale.CashDropExcess, money(c.excess));
    }
}

TEST_F(OpenSaleTest, TwoDrawerPayTypesLessTheirDropsAndTheFloatAgainstTheLimit)
{
    namespace f = field::PayType;
    // Two pay types go into the drawer: 300 with 100 dropped, and 200; the others do not count.
    db::Table payType("TempData", "PayType");
    payType.open();
    const std::pair<const char*, const char*> drawer[] = {{"300.00", "100.00"}, {"200.00", "0.00"}};
    int row = 0;
    // The row counter moves with the table cursor. The first two rows become drawer types; later
    // ones get 999.00 with CDrop off, so counting one by mistake would put the result far out.
    for (payType.first(); !payType.eof(); payType.next(), ++row) {
        payType.edit();
        payType.fieldByName(f::CDrop).setAsBoolean(row < 2);
        payType.fieldByName(f::Amount).setValue(db::moneyValue(money(row < 2 ? drawer[row].first : "999.00")));
        payType.fieldByName(f::Drop).setValue(db::moneyValue(money(row < 2 ? drawer[row].second : "0.00")));
        payType.post();
    }
    payType.close();

    struct Case {
        const char* floatText;  // [Main] Float as the cash float window wrote it
        const char* limit;
        const char* inDrawer;
        bool flashing;
    };
    // (300.00 - 100.00) + (200.00 - 0.00) - 50.00 = 350.00. The second case follows one that set
    // the warning, so it also shows that a higher limit turns the warning off again.
    const Case cases[] = {
        {"50.00", "300.00", "350.00", true},
        {"50.00", "400.00", "350.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        tillSettingsFile().write(qem::settings::qempos::Main::Float, c.floatText);
        environment.settings.CashDrawerLimitText = c.limit;
        sale.CalCulateSales();
        EXPECT_EQ(sale.CashDropExcess, money(c.inDrawer));
        EXPECT_EQ(sale.cashDropFlashing, c.flashing);
    }
}

}  // namespace
}  // namespace qem::till::core::sale::testing
