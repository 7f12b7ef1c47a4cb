/*
 * Rings up sales, completes them, takes them back by voiding, line removal or cancelling, and
 * compares the station's tables and counters before and after. The readers at the top of the
 * anonymous namespace reduce several tables to plain structs, so one equality check covers a whole
 * set of figures. A test rings lines into the open sale, completeSale books them and returns the
 * invoice number, and VoidSale takes that number, so the order is ring, complete, void. The
 * failure tests compare a full snapshot instead, with the void counter read from the till settings
 * beside it.
 */
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"
#include "tables/folder.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/paytypesummary.h"
#include "till/core/sale/receiptvoid.h"
#include "till/core/sale/salecompletion.h"
#include "till/core/sale/saletemptable.h"
#include "till/core/sale/tests/salestation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <ostream>

namespace qem::till::core::sale::testing {
namespace {

// What a sale moves on the shift's and the station's running figures, read as numbers so that a
// void is seen to put each back to the cent.
struct RunningFigures {
    text::Currency payTypeAmount;
    std::int64_t payTypeCount = 0;
    double stock101 = 0;
    // Stays 0 when Sundry holds no row for item 101, so a missing row and a row brought back to
    // zero compare as equal.
    double sundryQuantity101 = 0;
    text::Currency sundryTotals101;
    text::Currency attendantSales;
    text::Currency attendantCars;
    double attendantLitres = 0;
    double sunTempQuantity = 0;
    double pumpHistLitres = 0;
    text::Currency pumpHistMoney;
    // Compares the doubles exactly, without a tolerance, so litres and quantities must come back
    // to the very same value.
    bool operator==(const RunningFigures&) const = default;
};

// Reads the figures of one pay type, of stock item 101 and of JOHN, and sums the histories over
// all their rows. A movement on another pay type, item or staff row would not show here.
RunningFigures runningFigures(const char* payType)
{
    namespace f = field::PayType;
    RunningFigures r;
    db::Table pay("TempData", "PayType");
    pay.open();
    // A failed lookup marks the test as failed but lets the reading go on, so the figures after it
    // mean nothing in that case.
    EXPECT_TRUE(pay.locate(f::Description, {payType}));
    r.payTypeAmount = db::moneyOf(pay.fieldByName(f::Amount));
    r.payTypeCount = pay.fieldByName(f::Count).asInteger();

    db::Table stock("PermData", "Stock");
    stock.open();
    EXPECT_TRUE(stock.findKey({101.0}));
    r.stock101 = stock.fieldByName(field::Stock::Quantity).asFloat();

    db::Table sundry("TempData", "Sundry");
    sundry.open();
    // Unlike the stock row, the Sundry row may be absent, which counts as zero and not as a
    // failure.
    if (sundry.findKey({101.0})) {
        r.sundryQuantity101 = sundry.fieldByName(field::Sundry::Quantity).asFloat();
        r.sundryTotals101 = db::moneyOf(sundry.fieldByName(field::Sundry::Totals));
    }

    db::Table attend("PermData", "Attend");
    // The index is chosen before the table opens, so that findKey below searches by attendant
    // name.
    attend.setIndexName("AttName");
    attend.open();
    EXPECT_TRUE(attend.findKey({"JOHN"}));
    r.attendantSales = db::moneyOf(attend.fieldByName(field::Attend::SaleTotal));
    r.attendantCars = db::moneyOf(attend.fieldByName(field::Attend::CarTotal));
    r.attendantLitres = attend.fieldByName(field::Attend::LiterTotal).asFloat();

    db::Table sunTemp("TempData", "SunTemp");
    sunTemp.open();
    // The quantity is summed from its text form; std::stod throws on a blank one, which would end
    // the test there.
    for (sunTemp.first(); !sunTemp.eof(); sunTemp.next())
        r.sunTempQuantity += std::stod(sunTemp.fieldByName(field::SunTemp::Quantity).asString());
    // Adds the shift's and the history's PumpHist together. A sum cannot tell a row taken out from
    // one offset by a negative row, so both ways of undoing a sale satisfy the comparison.
    for (const char* alias : {"TempData", "History"}) {
        db::Table hist(alias, "PumpHist");
        hist.open();
        for (hist.first(); !hist.eof(); hist.next()) {
            r.pumpHistLitres += hist.fieldByName(field::PumpHist::LHose1).asFloat();
            r.pumpHistMoney += db::moneyOf(hist.fieldByName(field::PumpHist::MHose1));
        }
    }
    return r;
}

class VoidTest : public SaleStationTest {
protected:
    // Completes the open sale under the next invoice number; returns the invoice.
    std::string completeSale(const char* payType)
    {
        // Takes the number the counter holds now. A test that completes twice therefore gets two
        // invoices, provided the first completion moved the counter.
        sale.ReceiptData.Invoice = ReadInvoiceNumber();
        sale.ReceiptData.PayType = payType;
        // Copied before completion, so the returned number does not depend on what CompleteSale
        // leaves in ReceiptData.
        const std::string invoice = sale.ReceiptData.Invoice;
        EXPECT_TRUE(SaleCompletion(sale).CompleteSale());
        return invoice;
    }

    static std::string repRecField(const std::string& invoice, db::FieldName name)
    {
        db::Table repRec("TempData", "RepRec");
        repRec.open();
        EXPECT_TRUE(repRec.locate(field::RepRec::Invoice, {invoice}));
        return repRec.fieldByName(name).asString();
    }

    // Goes through moneyOf, not through text as repRecField does, so two VAT amounts compare as
    // money whatever their formatting.
    static text::Currency repRecVat(const std::string& invoice)
    {
        db::Table repRec("TempData", "RepRec");
        repRec.open();
        EXPECT_TRUE(repRec.locate(field::RepRec::Invoice, {invoice}));
        return db::moneyOf(repRec.fieldByName(field::RepRec::VAT));
    }

    static int counter(const qem::settings::QemPosKey<int>& key) { return tillSettingsFile().read(key); }

    // The number of the last row in the table's order, which is the form in which removeLine is
    // told its line. Expects an open sale with at least one line.
    static int lastLineNumber()
    {
        db::Table saleTemp("TempData", "SaleTemp");
        saleTemp.open();
        saleTemp.last();
        return static_cast<int>(saleTemp.fieldByName(field::SaleTemp::Number).asInteger());
    }
};

TEST_F(VoidTest, VoidedReceiptPutsEveryRunningFigureBackAndItsLinesIntoTheOpenSale)
{
    const struct {
        const char* name;
        const char* payType;
        std::function<void()> ring;
        // Serves three checks: the amount on the void row, the running total of the reopened sale
        // and the total of the receipt booked again. Item 101 costs 11.04 and item 203 costs
        // 13.11, so two of 101 make 22.08, and 100.00 + 11.04 + 13.11 makes 124.15.
        const char* total;
        int lines;
    } cases[] = {
        {"cash fuel of 150.00, 30 litres by an attendant", "Cash",
         [this] { addFuelLine(1, 1, "30.00", "150.00", "5.00", "JOHN"); }, "150.00", 1},
        {"two units of a shop item", "Card",
         [this] {
             sale.BitBtn1Click("101");
             // The answer is lined up before multiplyLastLine asks for it; the 2 turns the single
             // unit just rung into two.
             prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, "2");
             sale.multiplyLastLine();
         },
         "22.08", 1},
        {"fuel and shop items together", "Cash",
         [this] {
             addFuelLine(2, 1, "15.92", "100.00", "6.28", "JOHN");
             // Shop lines take their attendant from ReceiptData, so it is set before the items are
             // rung.
             sale.ReceiptData.Attendant = "JOHN";
             sale.BitBtn1Click("101");
             sale.BitBtn1Click("203");
         },
         "124.15", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before anything is rung and compared while the lines stand in the open sale again,
        // so the match also requires that open lines move none of these figures. Later cases start
        // from what earlier ones booked, which is why this and the two counts below are read
        // afresh per case.
        const RunningFigures before = runningFigures(c.payType);
        const int saleVoidsBefore = rowCount("TempData", "SaleVoid");
        const int numberBefore = counter(qem::settings::qempos::Main::SaleEndCount);
        c.ring();
        const std::string invoice = completeSale(c.payType);
        // Read before the void, so the figure to compare with later is the one the sale booked,
        // whatever the void does to the receipt's row.
        const text::Currency soldVat = repRecVat(invoice);

        EXPECT_EQ(VoidSale(sale, invoice), ReceiptVoidOutcome::Voided);

        EXPECT_EQ(runningFigures(c.payType), before);
        EXPECT_EQ(repRecField(invoice, field::RepRec::PayType), "Void");
        EXPECT_EQ(rowCount("TempData", "SaleMast"), 0);
        const auto voids = rows("TempData", "SaleVoid");
        ASSERT_EQ(static_cast<int>(voids.size()), saleVoidsBefore + 1);
        // The rows of earlier cases are still in SaleVoid, so the one this void added is the last.
        EXPECT_EQ(voidAmounts("SaleVoid").back(), money(c.total));
        EXPECT_EQ(counter(qem::settings::qempos::Main::SaleEndCount), numberBefore + 1);
        EXPECT_EQ(rowCount("TempData", "SaleTemp"), c.lines);
        EXPECT_EQ(sale.totals.runningTotal, money(c.total));
        EXPECT_TRUE(sale.SaleInProgress);

        // Rung off again, the receipt books the same amount and VAT under a new number.
        const std::string again = completeSale(c.payType);
        EXPECT_NE(again, invoice);
        EXPECT_EQ(repRecVat(again), soldVat);
        EXPECT_EQ(money(repRecField(again, field::RepRec::Total).c_str()), money(c.total));
        // The receipt booked again leaves its lines in SaleMast. Without emptying it, the next
        // case would not find zero rows there after its void.
        db::Database::fromAlias("TempData").emptyTable("SaleMast");
    }
}

// What the shift and its histories hold for one attendant, read as numbers.
struct AttendantFigures {
    text::Currency sales;
    text::Currency cars;
    double litres = 0;
    double shopQuantity = 0;  // SunHist and SunTemp
    // Comes from SunHist alone, while shopQuantity adds up both shop tables.
    text::Currency shopMoney;
    double pumpLitres = 0;  // both PumpHist tables
    text::Currency pumpMoney;
    bool operator==(const AttendantFigures&) const = default;
};

std::map<std::string, AttendantFigures> attendantFigures()
{
    std::map<std::string, AttendantFigures> all;
    // Gives these names a zero entry from the start. Otherwise an attendant whose first history
    // row comes with the sale would add a key to the map, and the figures after a void would
    // differ from those before even with all amounts back at zero. The empty name collects rows
    // without an attendant.
    for (const char* name : {"", "MANAGER", "JOHN", "MARY"})
        all[name];
    db::Table attend("PermData", "Attend");
    attend.open();
    for (attend.first(); !attend.eof(); attend.next()) {
        // Staff rows are assigned, as they already hold totals; the history loops below add, since
        // one attendant can have many rows.
        AttendantFigures& a = all[attend.fieldByName(field::Attend::AttendantName).asString()];
        a.sales = db::moneyOf(attend.fieldByName(field::Attend::SaleTotal));
        a.cars = db::moneyOf(attend.fieldByName(field::Attend::CarTotal));
        a.litres = attend.fieldByName(field::Attend::LiterTotal).asFloat();
    }
    db::Table sunHist("History", "SunHist");
    sunHist.open();
    for (sunHist.first(); !sunHist.eof(); sunHist.next()) {
        namespace f = field::SunHist;
        AttendantFigures& a = all[sunHist.fieldByName(f::Attendant).asString()];
        const double quantity = sunHist.fieldByName(f::Quantity).asFloat();
        a.shopQuantity += quantity;
        // Totals is counted once per unit: 11.04 with quantity 2 adds 22.08, and a row with a
        // negative quantity takes its money off again.
        a.shopMoney += db::moneyOf(sunHist.fieldByName(f::Totals)) * quantity;
    }
    db::Table sunTemp("TempData", "SunTemp");
    sunTemp.open();
    for (sunTemp.first(); !sunTemp.eof(); sunTemp.next()) {
        namespace f = field::SunTemp;
        // Goes into the same figure as the SunHist quantity, so one item booked in both tables
        // counts as 2.
        all[sunTemp.fieldByName(f::Attendant).asString()].shopQuantity +=
            std::stod(sunTemp.fieldByName(f::Quantity).asString());
    }
    for (const char* alias : {"TempData", "History"}) {
        db::Table hist(alias, "PumpHist");
        hist.open();
        for (hist.first(); !hist.eof(); hist.next()) {
            AttendantFigures& a = all[hist.fieldByName(field::PumpHist::Attendant).asString()];
            a.pumpLitres += hist.fieldByName(field::PumpHist::LHose1).asFloat();
            a.pumpMoney += db::moneyOf(hist.fieldByName(field::PumpHist::MHose1));
        }
    }
    return all;
}

// What a SaleTemp or SaleMast line carries beside its amounts.
struct CarriedFields {
    std::string attendant;
    // Text as timeToStr writes it, or empty for a line without a pump time, so that both tables'
    // lines compare alike.
    std::string pumpTime;
    double mecOpen = 0;
    double mecClose = 0;
    double elecOpen = 0;
    double elecClose = 0;
    std::string fleet;
    std::string driver;
    bool operator==(const CarriedFields&) const = default;
};

// Lets the test library print the fields when two lists differ. It has to stay in the namespace of
// CarriedFields to be found.
std::ostream& operator<<(std::ostream& out, const CarriedFields& c)
{
    return out << c.attendant << " " << c.pumpTime << " " << c.mecOpen << "/" << c.mecClose << " " << c.elecOpen
               << "/" << c.elecClose << " " << c.fleet << " " << c.driver;
}

std::vector<CarriedFields> openSaleCarries()
{
    std::vector<CarriedFields> all;
    for (const SaleTempLine& line : SaleTempTable().lines()) {
        // The time is optional on an open line. It is cut to whole seconds and formatted, to match
        // the text that saleMastCarries reads from its field.
        const std::string pumpTime =
            line.PumpTime ? text::timeToStr(clock::LocalDateTime(std::chrono::floor<std::chrono::seconds>(*line.PumpTime)))
                          : std::string();
        all.push_back({line.Attendant, pumpTime, line.MecOpen, line.MecClose, line.ElecOpen, line.ElecClose,
                       line.FleetNum, line.DriverName});
    }
    return all;
}

// Returns the lines in table order; as the lists are compared position by position, completion
// must also keep the order in which the lines were rung.
std::vector<CarriedFields> saleMastCarries()
{
    namespace f = field::SaleMast;
    std::vector<CarriedFields> all;
    db::Table lines("TempData", "SaleMast");
    lines.open();
    for (lines.first(); !lines.eof(); lines.next())
        all.push_back({lines.fieldByName(f::Attendant).asString(), lines.fieldByName(f::PumpTime).asString(),
                       lines.fieldByName(f::MecOpen).asFloat(), lines.fieldByName(f::MecClose).asFloat(),
                       lines.fieldByName(f::ElecOpen).asFloat(), lines.fieldByName(f::ElecClose).asFloat(),
                       lines.fieldByName(f::FleetNum).asString(), lines.fieldByName(f::DriverName).asString()});
    return all;
}

// A receipt whose lines carry two attendants: JOHN's fuel on pump 1 with its pump time,
// totalisers and vehicle, MARY's fuel on pump 2 and a shop item that MARY sold.
TEST_F(VoidTest, ReceiptRungAgainKeepsWhatEachOfItsLinesCarried)
{
    const auto before = attendantFigures();
    addFuelLine(1, 1, "30.00", "150.00", "5.00", "JOHN");
    {
        namespace f = field::SaleTemp;
        // Fills in, on the line just added, the values addFuelLine is not given. The block ends
        // the table's life before the next line is appended. Both totaliser pairs span 30, in step
        // with the 30.00 litres sold.
        db::Table saleTemp("TempData", "SaleTemp");
        saleTemp.open();
        saleTemp.last();
        saleTemp.edit();
        saleTemp.fieldByName(f::PumpTime).setAsTime(std::chrono::hours(13) + std::chrono::minutes(57));
        saleTemp.fieldByName(f::MecOpen).setAsFloat(1000.5);
        saleTemp.fieldByName(f::MecClose).setAsFloat(1030.5);
        saleTemp.fieldByName(f::ElecOpen).setAsFloat(5000.25);
        saleTemp.fieldByName(f::ElecClose).setAsFloat(5030.25);
        saleTemp.fieldByName(f::FleetNum).setValue("F12");
        saleTemp.fieldByName(f::DriverName).setValue("SMITH");
        saleTemp.post();
    }
    addFuelLine(2, 1, "15.92", "100.00", "6.28", "MARY");
    // Set after the fuel lines and before the shop item, because the item takes its attendant from
    // here.
    sale.ReceiptData.Attendant = "MARY";
    sale.BitBtn1Click("101");
    // MARY's fuel expects 13:58, the time it has without an edit, against the 13:57 written into
    // JOHN's line; with different times, a mix-up between the lines shows.
    const std::vector<CarriedFields> rung = {
        {"JOHN", text::timeToStr(clock::LocalDateTime(std::chrono::hours(13) + std::chrono::minutes(57))), 1000.5,
         1030.5, 5000.25, 5030.25, "F12", "SMITH"},
        {"MARY", text::timeToStr(clock::LocalDateTime(std::chrono::hours(13) + std::chrono::minutes(58))), 0, 0, 0, 0,
         "", ""},
        {"MARY", "", 0, 0, 0, 0, "", ""},
    };
    ASSERT_EQ(openSaleCarries(), rung);
    const std::string invoice = completeSale("Card");
    // Taken between sale and void as the reference for the second completion.
    const auto sold = attendantFigures();
    EXPECT_EQ(sold.at("JOHN").sales, money("150.00"));
    EXPECT_EQ(sold.at("MARY").sales, money("100.00"));
    // One item was sold: it counts 1 in SunHist and 1 in SunTemp.
    EXPECT_EQ(sold.at("MARY").shopQuantity, 2.0);

    ASSERT_EQ(VoidSale(sale, invoice), ReceiptVoidOutcome::Voided);
    EXPECT_EQ(openSaleCarries(), rung);
    EXPECT_EQ(attendantFigures(), before);

    // With no attendant on the receipt, the second completion must take the names from the lines
    // themselves; a leftover MARY would hide a loss on her lines.
    sale.ReceiptData.Attendant.clear();
    // The change from Card to Cash is harmless to the comparison below, as attendant figures hold
    // nothing by pay type.
    completeSale("Cash");
    EXPECT_EQ(saleMastCarries(), rung);
    EXPECT_EQ(attendantFigures(), sold);
}

TEST_F(VoidTest, VoidRowsAreNumberedFromOneInTheirOwnTable)
{
    namespace f = field::Void;
    // The two blanks inside the number check that it reaches the void rows unaltered.
    tillSettingsFile().write(qem::settings::qempos::Main::TillNumber, std::string("FC  1 - A"));
    sale.BitBtn1Click("101");
    sale.BitBtn1Click("203");
    // Takes off item 203 for 13.11, the first Void row; cancelling what is left, item 101, writes
    // the second for 11.04. The receipt voided further down goes to SaleVoid and must not show up
    // among them.
    sale.removeLine(lastLineNumber());
    sale.cancelSale();
    addFuelLine(1, 1, "30.00", "150.00", "5.00", "JOHN");
    const std::string invoice = completeSale("Cash");
    VoidSale(sale, invoice);

    db::Table lineVoids("TempData", "Void");
    lineVoids.open();
    ASSERT_EQ(lineVoids.recordCount(), 2);
    // Relies on the freshly opened table standing on its first row; next() at the end of the body
    // moves to the second.
    for (int number : {1, 2}) {
        EXPECT_EQ(lineVoids.fieldByName(f::Number).asInteger(), number);
        EXPECT_EQ(lineVoids.fieldByName(f::Till).asString(), "FC  1 - A");
        EXPECT_EQ(lineVoids.fieldByName(f::Cashier).asString(), "MANAGER");
        EXPECT_EQ(lineVoids.fieldByName(f::Date).asString(), text::dateToStr(clock.now()));
        EXPECT_EQ(lineVoids.fieldByName(f::Time).asString(), text::timeToStr(clock.now()));
        lineVoids.next();
    }
    EXPECT_EQ(voidAmounts("Void"), (std::vector<text::Currency>{money("13.11"), money("11.04")}));
    // The counter holds the next free number: it began at 1 and two rows used 1 and 2.
    // SaleEndCount moved separately, from 1 to 2 for the one receipt.
    EXPECT_EQ(counter(qem::settings::qempos::Main::EndCount), 3);

    db::Table receiptVoids("TempData", "SaleVoid");
    receiptVoids.open();
    ASSERT_EQ(receiptVoids.recordCount(), 1);
    EXPECT_EQ(receiptVoids.fieldByName(field::SaleVoid::Number).asInteger(), 1);
    EXPECT_EQ(counter(qem::settings::qempos::Main::SaleEndCount), 2);
}

TEST_F(VoidTest, RefusedOrUnknownReceiptChangesNothing)
{
    addFuelLine(1, 1, "30.00", "150.00", "5.00", "JOHN");
    const std::string cash = completeSale("Cash");
    const struct {
        const char* name;
        // One completed cash receipt serves the first two cases: its row's pay type is overwritten
        // to bring about the state wanted.
        const char* payType;  // the receipt's pay type, or nullptr for an invoice RepRec lacks
        const char* message;  // nullptr: nothing is said
        ReceiptVoidOutcome outcome;
    } cases[] = {
        {"account sale", "Debtor", "Debtor Sale Cannot be voided! A Credit or Debit Must Be passed!",
         ReceiptVoidOutcome::Debtor},
        {"already voided", "Void", "Sale has been made Void!", ReceiptVoidOutcome::AlreadyVoid},
        {"unknown invoice", nullptr, nullptr, ReceiptVoidOutcome::NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string invoice = "9999";
        if (c.payType) {
            db::Table repRec("TempData", "RepRec");
            repRec.open();
            ASSERT_TRUE(repRec.locate(field::RepRec::Invoice, {cash}));
            repRec.edit();
            repRec.fieldByName(field::RepRec::PayType).setValue(c.payType);
            repRec.post();
            invoice = cash;
        }
        // Taken after the pay type is rewritten, so that a difference can come from VoidSale
        // alone.
        const auto before = snapshot();
        if (c.message)
            prompter.expectError(c.message);
        EXPECT_EQ(VoidSale(sale, invoice), c.outcome);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(counter(qem::settings::qempos::Main::SaleEndCount), 1);
    }
}

// A table failure at any step of a void, the minus key or End: every table and counter stays as
// it was and the failure reaches the window guard.
TEST_F(VoidTest, FailureAtAnyStepLeavesEveryTableAndCounterAsBefore)
{
    const struct {
        const char* name;
        const char* alias;
        const char* table;
    } failures[] = {
        {"pay types missing", "TempData", "PayType"},
        {"receipt void table missing", "TempData", "SaleVoid"},
        {"shop history missing", "History", "SunHist"},
        {"shop-item totals missing", "TempData", "Sundry"},
        {"attendant shop history missing", "TempData", "SunTemp"},
        {"staff table missing", "PermData", "Attend"},
        {"pump history missing", "History", "PumpHist"},
    };
    addFuelLine(2, 1, "15.92", "100.00", "6.28", "JOHN");
    sale.BitBtn1Click("101");
    // The same receipt is used for all the failures. That works because a failed void must leave
    // it unvoided, ready for the next attempt.
    const std::string invoice = completeSale("Cash");
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // Deleted before the snapshot, so the missing table is part of both sides of the
        // comparison.
        db::Database::fromAlias(f.alias).deleteTable(f.table);
        const auto before = snapshot();

        EXPECT_ANY_THROW(VoidSale(sale, invoice));

        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(counter(qem::settings::qempos::Main::SaleEndCount), 1);
        // Rebuilds the table from its layout, which does not bring back the rows it held; hence a
        // new snapshot per case. The alias must be one folderFromAlias knows, as its result is
        // dereferenced unchecked.
        db::Database::fromAlias(f.alias).createTable(tables::layoutOf(*tables::folderFromAlias(f.alias), f.table));
    }
}

TEST_F(VoidTest, FailedLineRemovalOrCancelKeepsTheSaleAndItsCounter)
{
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"minus key", [this] { sale.removeLine(lastLineNumber()); }},
        {"End key", [this] { sale.cancelSale(); }},
    };
    addFuelLine(2, 1, "15.92", "100.00", "6.28", "JOHN");
    // Brings the running total in memory up to the 100.00 that both cases expect to find
    // untouched.
    sale.CalCulateSales();
    // Stays deleted for both cases, since removing a line and cancelling the sale both write to
    // Void.
    db::Database::fromAlias("TempData").deleteTable("Void");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot();

        EXPECT_ANY_THROW(c.act());

        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(counter(qem::settings::qempos::Main::EndCount), 1);
        // The total lives in memory, where no rollback reaches it, so it is checked apart from the
        // tables.
        EXPECT_EQ(sale.totals.runningTotal, money("100.00"));
    }
}

// The lines are named by the row's place, whatever the row's description says.
TEST_F(VoidTest, PayTypeSummaryNamesTheFirstFourRowsByTheirPlace)
{
    // Five amounts for four lines: the 99 in the fifth row must not appear. The others cover a
    // missing decimal, 20.5 shown as 20.50, a zero and a negative amount.
    const char* amounts[] = {"150.00", "20.5", "0", "-12.25", "99"};
    db::Table payType("TempData", "PayType");
    payType.open();
    payType.first();
    for (const char* amount : amounts) {
        // Overwrites the rows already there and appends once they run out, so the test does not
        // depend on how many the station starts with.
        if (payType.eof())
            payType.append();
        else
            payType.edit();
        payType.fieldByName(field::PayType::Description).setValue(std::string("ROW ") + amount);
        payType.fieldByName(field::PayType::Amount).setValue(db::moneyValue(money(amount)));
        payType.post();
        payType.next();
    }
    payType.close();
    EXPECT_EQ(payTypeSummaryLines(),
              (std::vector<std::string>{"Cash - 150.00", "Card - 20.50", "Chek - 0.00", "Debt - -12.25"}));

    // Without rows there are no lines at all, not four lines of zero.
    db::Database::fromAlias("TempData").emptyTable("PayType");
    EXPECT_TRUE(payTypeSummaryLines().empty());
}

}  // namespace
}  // namespace qem::till::core::sale::testing
