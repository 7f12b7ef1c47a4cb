/*
 * Drives complete sales through a test till station and checks what lands in its tables, files and
 * prompts. The RecordedSaleTest cases share one sale that SetUp rings up and completes; the
 * CompletionTest cases ring up their own or call single table writers. Success is judged by
 * reading the tables back, and refusal by comparing a snapshot from before with one from after. In
 * each sale the lines come first, then the invoice number and pay type go into ReceiptData, and
 * only then is the sale completed, because the completion takes both from there.
 */
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"
#include "tables/folder.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/salecompletion.h"
#include "till/core/sale/shifttables.h"
#include "till/core/sale/tests/salestation.h"
#include "till/core/sale/warehousesuffix.h"

#include <gtest/gtest.h>

#include <utility>

namespace qem::till::core::sale::testing {
namespace {

using CompletionTest = SaleStationTest;

// Reads the log file of the test station, where the entries made through environment.errorLog are
// found.
std::string errorLog(const qem::testing::station::TempStation& station)
{
    return station.readFile("C:\\QemPos\\Error.Log");
}

struct PayTypeRow {
    text::Currency amount;
    std::int64_t count;
};

// Opens its own table object on each call, so it sees what has been posted so far. A description
// that is not found fails the test but does not stop it, as EXPECT_TRUE is not fatal.
PayTypeRow payType(const char* description)
{
    namespace f = field::PayType;
    db::Table t("TempData", "PayType");
    t.open();
    EXPECT_TRUE(t.locate(f::Description, {description}));
    return {db::moneyOf(t.fieldByName(f::Amount)), t.fieldByName(f::Count).asInteger()};
}

// The key is passed as a double because the PLU number is a floating-point key, as in
// DecreaseStock.
double stockOnHand(int plu)
{
    db::Table t("PermData", "Stock");
    t.open();
    EXPECT_TRUE(t.findKey({static_cast<double>(plu)}));
    return t.fieldByName(field::Stock::Quantity).asFloat();
}

// One fuel line of JOHN's and two shop items (one of them three times), paid in cash.
class RecordedSaleTest : public CompletionTest {
protected:
    void SetUp() override
    {
        // Pump 2, hose 1, 15.92 litres for 100.00 at 6.28 a litre, served by JOHN. The tests below
        // find these figures again in several tables.
        addFuelLine(2, 1, "15.92", "100.00", "6.28", "JOHN");
        sale.ReceiptData.Attendant = "JOHN";  // as the ring window leaves it
        sale.BitBtn1Click("101");
        // The answer must be lined up before multiplyLastLine asks for it. Item 101 is the last
        // line at that moment, so it has to be multiplied before item 203 is rung.
        prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, "3");
        sale.multiplyLastLine();
        sale.BitBtn1Click("203");
        // The number is read before the completion raises the counter, so the sale is booked under
        // 1041.
        sale.ReceiptData.Invoice = ReadInvoiceNumber();
        sale.ReceiptData.PayType = "Cash";
        completed = SaleCompletion(sale).CompleteSale();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // value of completed without checking it.
        ASSERT_TRUE(completed);
    }

    std::optional<CompletedSale> completed;
};

TEST_F(RecordedSaleTest, PayTypeReceiptRecordAndInvoiceCounterAreRaisedOnce)
{
    namespace f = field::RepRec;
    // 100.00 + 3 x 11.04 + 13.11
    const text::Currency total = money("146.23");
    EXPECT_EQ(payType("Cash").amount, total);
    // The count is one for the whole sale although it has three lines, because the pay type is
    // raised once with the sale's total.
    EXPECT_EQ(payType("Cash").count, 1);
    EXPECT_EQ(payType("Card").count, 0);

    db::Table repRec("TempData", "RepRec");
    repRec.open();
    ASSERT_EQ(repRec.recordCount(), 1);
    EXPECT_EQ(repRec.fieldByName(f::Invoice).asString(), "1041");
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(f::Total)), total);
    // No tender was entered, so the tendered amount equals the total.
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(f::Tendered)), total);
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(f::VAT)), money("6.03"));  // 3 x 1.44 + 1.71
    EXPECT_EQ(repRec.fieldByName(f::PayType).asString(), "Cash");
    EXPECT_EQ(repRec.fieldByName(f::Attendant).asString(), "JOHN");
    EXPECT_EQ(repRec.fieldByName(f::Cashier).asString(), "MANAGER");
    EXPECT_FALSE(repRec.fieldByName(f::Reprint).asBoolean());

    EXPECT_EQ(ReadInvoiceNumber(), "1042");
}

TEST_F(RecordedSaleTest, EveryLineMovesIntoSaleMastUnderOneInvoiceAndAttendant)
{
    namespace f = field::SaleMast;
    // The lines are moved, not copied: the open-sale table has to be empty once they are in
    // SaleMast.
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    ASSERT_EQ(saleMast.recordCount(), 3);
    // The rows are listed in the order in which they were rung, and the loop walks the table
    // alongside them. The shop lines hold amounts for the whole line here: 3 x 11.04 = 33.12 and 3
    // x 9.60 = 28.80.
    const struct {
        const char* description;
        const char* totalCur;
        const char* unitCost;
        double quantity;
        bool fuel;
    } expected[] = {
        {"UNLEADED 95", "100.00", "100.00", 15.92, true},
        {"COLA 330ML CAN", "33.12", "28.80", 3, false},
        {"CHOCOLATE BAR 80G", "13.11", "11.40", 1, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.description);
        EXPECT_EQ(saleMast.fieldByName(f::Description).asString(), e.description);
        EXPECT_EQ(saleMast.fieldByName(f::Invoice).asString(), "1041");
        EXPECT_EQ(saleMast.fieldByName(f::PayType).asString(), "Cash");
        EXPECT_EQ(saleMast.fieldByName(f::Attendant).asString(), "JOHN");
        EXPECT_EQ(db::moneyOf(saleMast.fieldByName(f::TotalCur)), money(e.totalCur));
        EXPECT_EQ(db::moneyOf(saleMast.fieldByName(f::UnitCost)), money(e.unitCost));
        EXPECT_DOUBLE_EQ(saleMast.fieldByName(f::Quantity).asFloat(), e.quantity);
        EXPECT_EQ(saleMast.fieldByName(f::FuelSale).asBoolean(), e.fuel);
        saleMast.next();
    }

    // The size is asserted fatally because the checks below index into the vector. The quantities
    // in the completed sale are text with two decimals, so 3 appears as "3.00".
    ASSERT_EQ(completed->lines.size(), 3u);
    EXPECT_EQ(completed->lines[0].Pump, "2");
    EXPECT_EQ(completed->lines[0].PPL, money("6.28"));
    EXPECT_EQ(completed->lines[0].Quantity, "15.92");
    EXPECT_EQ(completed->lines[1].Quantity, "3.00");
    EXPECT_EQ(completed->lines[1].Amount, money("33.12"));
    EXPECT_EQ(completed->receipt.Invoice, "1041");
    EXPECT_EQ(completed->receipt.Attendant, "JOHN");
    EXPECT_EQ(completed->totals.runningVat, money("6.03"));
    EXPECT_EQ(completed->shift, 7);
}

TEST_F(RecordedSaleTest, ShopLinesReduceStockAndFillTheShopTables)
{
    namespace f = field::SunTemp;
    // Both items start with 24 on hand; three of item 101 and one of item 203 are sold.
    EXPECT_DOUBLE_EQ(stockOnHand(101), 21);
    EXPECT_DOUBLE_EQ(stockOnHand(203), 23);

    db::Table sundry("TempData", "Sundry");
    sundry.open();
    ASSERT_TRUE(sundry.findKey({101.0}));
    EXPECT_DOUBLE_EQ(sundry.fieldByName(field::Sundry::Quantity).asFloat(), 3);
    // Sundry keeps the total of all units, 3 x 11.04, whereas SunTemp below keeps the price of one
    // unit next to the quantity.
    EXPECT_EQ(db::moneyOf(sundry.fieldByName(field::Sundry::Totals)), money("33.12"));

    const auto sunTemp = rows("TempData", "SunTemp");
    // There are two rows for four units sold, since each shop line is written once whatever its
    // quantity. The fuel line leaves no row here.
    ASSERT_EQ(sunTemp.size(), 2u);
    db::Table sunTempTable("TempData", "SunTemp");
    sunTempTable.open();
    EXPECT_EQ(sunTempTable.fieldByName(f::PluCode).asString(), "101");
    EXPECT_EQ(sunTempTable.fieldByName(f::Quantity).asString(), "3");
    EXPECT_EQ(db::moneyOf(sunTempTable.fieldByName(f::Totals)), money("11.04"));  // the unit price
    EXPECT_EQ(sunTempTable.fieldByName(f::Attendant).asString(), "JOHN");

    db::Table sunHist("History", "SunHist");
    sunHist.open();
    EXPECT_EQ(sunHist.recordCount(), 2);
    EXPECT_EQ(sunHist.fieldByName(field::SunHist::Shift).asInteger(), 7);

    EXPECT_EQ(rowCount("TempData", "SpecSun"), 0);  // special groups are off
}

TEST_F(RecordedSaleTest, FuelLineRaisesTheAttendantAndBothPumpHistories)
{
    namespace f = field::PumpHist;
    db::Table attend("PermData", "Attend");
    // As in AddAttendantSale, the name index has to be chosen before an attendant can be found by
    // name.
    attend.setIndexName("AttName");
    attend.open();
    ASSERT_TRUE(attend.findKey({"JOHN"}));
    EXPECT_EQ(db::moneyOf(attend.fieldByName(field::Attend::SaleTotal)), money("100.00"));
    // The car count is held as money, so one served car reads as 1.
    EXPECT_EQ(db::moneyOf(attend.fieldByName(field::Attend::CarTotal)), money("1"));
    EXPECT_DOUBLE_EQ(attend.fieldByName(field::Attend::LiterTotal).asFloat(), 15.92);

    // Both folders must hold the same row, because AddPumpHist and AddPumpHistTemp share one
    // helper.
    for (const char* alias : {"History", "TempData"}) {
        SCOPED_TRACE(alias);
        db::Table hist(alias, "PumpHist");
        hist.open();
        ASSERT_EQ(hist.recordCount(), 1);
        EXPECT_EQ(hist.fieldByName(f::Pump).asInteger(), 2);
        EXPECT_EQ(hist.fieldByName(f::Shift).asInteger(), 7);
        EXPECT_DOUBLE_EQ(hist.fieldByName(f::LHose1).asFloat(), 15.92);
        EXPECT_EQ(db::moneyOf(hist.fieldByName(f::MHose1)), money("100.00"));
        // Hose 1 was used, so the column of hose 2 must stay null; a zero there would fail.
        EXPECT_TRUE(hist.fieldByName(f::LHose2).isNull());
    }
}

TEST_F(RecordedSaleTest, TheTillIsReadyForTheNextSale)
{
    // The attendant must be cleared as well, or the next sale would start under JOHN's name.
    EXPECT_FALSE(sale.SaleInProgress);
    EXPECT_EQ(sale.boxes.total, "");
    EXPECT_EQ(sale.ReceiptData.Attendant, "");
    EXPECT_GE(devices.idleStarts, 1);
}

// A completion whose commit landed although its answer was lost leaves the sale on screen; the
// cashier completes it again, and nothing is booked twice.
TEST_F(RecordedSaleTest, CompletingItAgainBooksNothing)
{
    // SetUp has already completed the sale and emptied SaleTemp. Setting the flag again recreates
    // a screen that still believes a sale is open.
    sale.SaleInProgress = true;
    sale.ReceiptData.Invoice = ReadInvoiceNumber();
    sale.ReceiptData.PayType = "Cash";
    const auto before = snapshot();
    prompts.recording = true;
    // The result is empty, as for a failure, but the prompt is information and not an error, and
    // the flag is cleared. The counter stays at 1042, so no invoice number is used up.
    EXPECT_FALSE(SaleCompletion(sale).CompleteSale());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(ReadInvoiceNumber(), "1042");
    ASSERT_EQ(prompts.recorded.size(), 1u);
    EXPECT_EQ(prompts.recorded[0].kind, ui::MessageKind::Information);
    EXPECT_FALSE(sale.SaleInProgress) << "the screen shows no sale";
}

// The firm's invoice fields belong to the sale being rung off: its receipt has them, the next
// sale starts without them (a delivery posted meanwhile leaves them alone).
TEST_F(CompletionTest, TheFirmsInvoiceFieldsGoWithTheSaleThatFilledThem)
{
    addFuelLine(2, 1, "15.92", "100.00", "6.28", "JOHN");
    // A reference to the till's own receipt data, so after the completion the same name shows what
    // the next sale would start with.
    PrintReceipt& r = sale.ReceiptData;
    r.Invoice = ReadInvoiceNumber();
    r.PayType = "Cash";
    r.Joggie = "JOHN";
    r.Folio = "100231";
    r.RekNu = "R-77";
    r.InvVatNum = "4123456789";
    r.InvDriverName = "A DRIVER";
    r.InvDriverNum = "D9";
    r.InvLineQty = "6.28";
    r.InvPayMethod = "** Kontant Verkope ** ";
    r.InvLinePrice = money("100.00");
    const auto completed = SaleCompletion(sale).CompleteSale();
    ASSERT_TRUE(completed);

    // The completed sale keeps its own values, which have to survive the clearing of ReceiptData
    // checked below.
    EXPECT_EQ(completed->receipt.Folio, "100231");
    EXPECT_EQ(completed->receipt.RekNu, "R-77");
    for (const std::string* text : {&r.Joggie, &r.Folio, &r.RekNu, &r.InvVatNum, &r.InvDriverName, &r.InvDriverNum,
                                    &r.InvLineQty, &r.InvPayMethod})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(r.InvLinePrice, text::Currency{});
}

// A failure anywhere in the middle: nothing of the sale may be recorded, the sale stays open.
TEST_F(CompletionTest, FailureInTheMiddleLeavesEveryTableAndTheOpenSaleAsTheyWere)
{
    // Each case removes one table that the completion writes to, in three different folders, so
    // that the failure strikes at different writers.
    const struct {
        const char* name;
        const char* alias;
        const char* table;
    } failures[] = {
        {"history of pump sales missing", "History", "PumpHist"},
        {"history of shop sales missing", "History", "SunHist"},
        {"shop-item totals missing", "TempData", "Sundry"},
        {"staff table missing", "PermData", "Attend"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // The failed sale of the case before is still open with its lines in SaleTemp. They are
        // removed so that each case starts from one fuel line and one shop item.
        db::Database::fromAlias("TempData").emptyTable("SaleTemp");
        addFuelLine(1, 2, "10.00", "62.80", "6.28", "MARY");
        sale.BitBtn1Click("101");
        // The table is deleted after the lines are rung and before the snapshot is taken, so the
        // snapshot already reflects its absence and any difference comes from the completion.
        db::Database::fromAlias(f.alias).deleteTable(f.table);
        sale.ReceiptData.Invoice = ReadInvoiceNumber();
        sale.ReceiptData.PayType = "Card";
        const auto before = snapshot();
        // A copy, not a reference, so that it keeps the values from before the completion.
        const PrintReceipt receiptBefore = sale.ReceiptData;

        prompts.recording = true;
        prompts.recorded.clear();
        EXPECT_FALSE(SaleCompletion(sale).CompleteSale());
        ASSERT_EQ(prompts.recorded.size(), 1u);
        EXPECT_EQ(prompts.recorded[0].kind, ui::MessageKind::Error);
        EXPECT_NE(prompts.recorded[0].text.find("The sale is still open"), std::string::npos);

        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(ReadInvoiceNumber(), "1041");
        EXPECT_TRUE(sale.SaleInProgress);
        // 62.80 for the fuel and 11.04 for item 101 are still on the screen as 73.84.
        EXPECT_EQ(sale.totals.runningTotal, money("73.84"));
        EXPECT_EQ(sale.ReceiptData.Attendant, receiptBefore.Attendant);
        EXPECT_EQ(sale.ReceiptData.Invoice, "1041");

        // Put the table back: the same sale then completes.
        db::Database::fromAlias(f.alias).createTable(tables::layoutOf(*tables::folderFromAlias(f.alias), f.table));
    }
}

// The sale progress bar: shown and stepped by 40, 40, 10, 10 and 10 while the sale is recorded,
// and hidden once the completion ends, also when it fails.
TEST_F(CompletionTest, SaleProgressBarStepsThroughTheCompletionAndIsHiddenAfterIt)
{
    std::vector<std::string> bar;
    // Both hooks write into the same vector, so the comparison below checks the order of the steps
    // and the hiding as well as their values.
    environment.hooks.AdvanceSaleProgress = [&bar](int step) { bar.push_back(std::to_string(step)); };
    environment.hooks.HideSaleProgress = [&bar] { bar.push_back("hide"); };
    sale.BitBtn1Click("101");
    sale.ReceiptData.Invoice = ReadInvoiceNumber();
    sale.ReceiptData.PayType = "Cash";
    ASSERT_TRUE(SaleCompletion(sale).CompleteSale());
    EXPECT_EQ(bar, (std::vector<std::string>{"40", "40", "10", "10", "10", "hide"}));

    // The second run fails on the missing Sundry table. Only the last entry is checked there,
    // since the number of steps made before the failure does not matter.
    bar.clear();
    sale.BitBtn1Click("101");
    db::Database::fromAlias("TempData").deleteTable("Sundry");
    sale.ReceiptData.Invoice = ReadInvoiceNumber();
    prompts.recording = true;
    EXPECT_FALSE(SaleCompletion(sale).CompleteSale());
    // Asserted fatally because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), "hide");
}

TEST_F(CompletionTest, InvoiceCounterThatIsNoWholeNumberRefusesTheSaleClearly)
{
    sale.BitBtn1Click("101");
    // One counter is empty and the other has a letter before its digits. The refused sale stays
    // open, so the line rung above serves both rounds.
    for (const char* counter : {"", "A1041"}) {
        SCOPED_TRACE(counter);
        ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString("Main", "InvoiceNumber", counter);
        // Reading such a counter does not fail; its text goes into the receipt data and the
        // completion is what refuses it.
        sale.ReceiptData.Invoice = ReadInvoiceNumber();
        sale.ReceiptData.PayType = "Cash";
        const auto before = snapshot();
        prompts.recording = true;
        // Cleared in each round, or the second would find two messages where exactly one is
        // expected.
        prompts.recorded.clear();
        EXPECT_FALSE(SaleCompletion(sale).CompleteSale());
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(sale.SaleInProgress);
        ASSERT_EQ(prompts.recorded.size(), 1u);
        EXPECT_NE(prompts.recorded[0].text.find("is not a whole number"), std::string::npos);
        EXPECT_NE(prompts.recorded[0].text.find("The sale is still open"), std::string::npos);
    }
}

TEST_F(CompletionTest, TenderWindowRecordsItsTenderAndChange)
{
    sale.BitBtn1Click("101");
    sale.ReceiptData.Invoice = ReadInvoiceNumber();
    // Item 101 costs 11.04, so 20.00 tendered leaves 8.96 change. Both amounts are passed in by
    // the caller.
    const auto done = SaleCompletion(sale).completeWithTender("Cash", money("20.00"), money("8.96"));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->receipt.Tendered, money("20.00"));
    EXPECT_EQ(done->receipt.Change, money("8.96"));
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(field::RepRec::Tendered)), money("20.00"));
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(field::RepRec::Change)), money("8.96"));
    // The change belongs to the finished sale: it stays in the returned receipt and in RepRec,
    // while the till's own receipt data goes back to zero.
    EXPECT_EQ(sale.ReceiptData.Change, text::Currency{});
}

TEST_F(CompletionTest, PayTypeCountFollowsTheSignOfTheAmount)
{
    // The steps build on one another, so their order matters: the count goes to 1, stays there for
    // a zero amount and returns to 0 when the 10.00 is taken back.
    const struct {
        const char* amount;
        std::int64_t count;
    } steps[] = {{"10.00", 1}, {"0", 1}, {"-10.00", 0}};
    for (const auto& s : steps) {
        UpdatePayType(environment.errorLog, "Cheque", money(s.amount));
        EXPECT_EQ(payType("Cheque").count, s.count) << s.amount;
    }
    UpdatePayType(environment.errorLog, "Nonesuch", money("5.00"));  // no row changes
    // The three amounts add up to zero, and the 5.00 for an unknown name has not landed on this
    // row.
    EXPECT_EQ(payType("Cheque").amount, text::Currency{});
}

TEST_F(CompletionTest, DecreaseStockHonoursNegativeCostAndLogsUnknownItems)
{
    DecreaseStock(environment.errorLog, "Stock", "101", "2");
    EXPECT_DOUBLE_EQ(stockOnHand(101), 22);

    db::Table stock("PermData", "Stock");
    stock.open();
    ASSERT_TRUE(stock.findKey({102.0}));
    stock.edit();
    stock.fieldByName(field::Stock::CostPrice).setValue(db::moneyValue(money("-1.00")));
    stock.post();
    // The changed cost price has to be posted before DecreaseStock opens the table through its own
    // object. From 24 on hand the negative cost then raises the stock to 26.
    stock.close();
    DecreaseStock(environment.errorLog, "Stock", "102", "2");
    EXPECT_DOUBLE_EQ(stockOnHand(102), 26);

    // No exception is expected for the missing item, only the log entry, in which code 345 and
    // quantity 2 run together as 3452.
    DecreaseStock(environment.errorLog, "Stock", "345", "2");
    EXPECT_NE(errorLog(station).find("Unable To decrease Stock Error1 3452"), std::string::npos);
}

TEST_F(CompletionTest, SpecialGroupTablesTakeOnlyTheirGroupWhenSwitchedOn)
{
    ini::IniFile till("C:\\QemPos\\QemPos.Ini");
    till.writeString("Main", "SpecialGroup", "COLD");
    AddSpecialSundrySale("COLA", "COLD", money("11.04"), 1, 101);
    // The group already matches, so only the missing EnableGS switch keeps the line out.
    EXPECT_EQ(rowCount("TempData", "SpecSun"), 0);

    till.writeBool("Main", "EnableGS", true);
    // Two units at 11.04 make 22.08. The CHIPS line is dropped for its group, and the line taken
    // back lowers the quantity by one and the total by 11.04, which leaves 1 and 11.04.
    AddSpecialSundrySale("COLA", "COLD", money("11.04"), 2, 101);
    AddSpecialSundrySale("CHIPS", "SNAC", money("17.48"), 1, 201);
    AddSpecialSundrySale("COLA", "COLD", money("11.04"), -1, 101);  // a taken-back line
    db::Table specialSundry("TempData", "SpecSun");
    specialSundry.open();
    ASSERT_EQ(specialSundry.recordCount(), 1);
    EXPECT_DOUBLE_EQ(specialSundry.fieldByName(field::SpecSun::Quantity).asFloat(), 1);
    EXPECT_EQ(db::moneyOf(specialSundry.fieldByName(field::SpecSun::Totals)), money("11.04"));
}

TEST_F(CompletionTest, WarehouseNameChoosesTheStockTable)
{
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    // Number 3 is inside the range that has stock tables and number 11 just outside it.
    for (const auto& [number, name] : {std::pair{3, "Back Store"}, std::pair{11, "Far Store"}}) {
        warehouses.append();
        warehouses.fieldByName(field::StoWH::Number).setAsInteger(number);
        warehouses.fieldByName(field::StoWH::Name).setValue(name);
        warehouses.post();
    }
    warehouses.close();
    // The suffix is one less than the warehouse number, so number 3 gives "2". Names are compared
    // with regard to case, and a name without a match gives an empty suffix.
    EXPECT_EQ(StockSuffixOfWarehouse("Back Store"), "2");
    EXPECT_EQ(StockSuffixOfWarehouse("back store"), "");
    EXPECT_EQ(StockSuffixOfWarehouse("Nowhere"), "");
    EXPECT_EQ(StockSuffixOfWarehouse("Far Store"), "") << "only warehouses 1 to 10 have tables";
}

}  // namespace
}  // namespace qem::till::core::sale::testing
