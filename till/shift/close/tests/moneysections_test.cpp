// The money sections over small fixtures worked out by hand: the account, COD, void, payout,
// drop and card sections line for line, and the sales summary's arithmetic as a table of cases.

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "till/shift/close/moneysections.h"
#include "till/shift/close/tests/sectiontest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace qem::till::shift::close {
namespace {

using namespace testing;  // the sections' frame and lines
using qem::testing::demo::appendRows;
using qem::testing::demo::DemoRow;
using qem::testing::demo::money;

// The text right-aligned in `width`.
std::string right(const std::string& text, std::size_t width = 40)
{
    // The size test keeps the unsigned subtraction from wrapping round when the text is longer
    // than the width; such a text comes back as it is, uncut. "Total  R  80.00" has 15 characters,
    // so it gets 25 blanks before it in the usual 40.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A time of day without a date. The sections print it on the 12-hour clock with seconds, so at(13,
// 45) is expected back as 01:45:00 PM.
db::Value at(int hours, int minutes) { return db::Value::time(std::chrono::hours{hours} + std::chrono::minutes{minutes}); }

// Starts each test with its tables created and no rows added, so a test appends just the rows its
// section needs. The drop log is left out on purpose: the cash drop test first needs it missing
// and creates it itself halfway through.
class MoneySections : public testing::ReportSectionTest {
protected:
    MoneySections()
    {
        tables::CreateDebtRep();
        tables::CreateRepRec();
        tables::CreateCOD();
        tables::CreateEnd();
        tables::CreateSaleVoid();
        tables::CreateCashPay();
        tables::CreateTempAutoAtt();
    }
};

TEST_F(MoneySections, AttendantAutoSalesShowTheirFiguresAsPlainText)
{
    // The figures are plain doubles here, not money values, and the section prints them without
    // separators or fixed decimals: 1234.5 stays "1234.5", where a money column would show
    // "1,234.50".
    appendRows("TempData", "AutoAtt",
               {{{field::AutoAtt::name, "JOHN"}, {field::AutoAtt::Sale, 1234.5}, {field::AutoAtt::Drop, 200.0}}});
    WriteAttendantAutoSales(run);
    EXPECT_EQ(run.report.lines(), (frame("ATT. Auto Sales  - TOTAL SALES  -  Drops", {"Name             Total Sales Totals Drop"}) +
                                   Lines{"JOHN                  1234.5         200", Dashes}));
}

TEST_F(MoneySections, AccountSalesListCodAndAccountRowsAndPaymentsByMethod)
{
    namespace f = field::DebtRep;
    // Field names and meanings differ here: the discount is stored in the field called Receipt,
    // the invoice number in ReceiptNumber and the way of payment in StardOd. The amounts are
    // passed as text and turned into money by the helper.
    const auto row = [](double account, const char* name, const char* receipt, const char* amount, const char* payment,
                        const char* discount, const char* description, const char* method) {
        return DemoRow{{f::AccNum, account},         {f::AccName, name},         {f::ReceiptNumber, receipt},
                       {f::Amount, money(amount)},   {f::Payment, money(payment)}, {f::Receipt, money(discount)},
                       {f::Description, description}, {f::StardOd, method}};
    };
    // Each row takes another path. 101's sale is listed as an account sale; 102, paid in full by
    // its own row, is listed as COD; the refund gets no line but lowers the debtor total, 250 - 30
    // = 220; the two payments carry no amount and so belong to the payments section alone.
    appendRows("TempData", "DebtRep",
               {row(101, "FLEET CO", "1001", "250", "0", "5", "AutoSale", ""),
                row(102, "CASH CUST", "1002", "80", "80", "0", "Sale", ""),
                row(101, "FLEET CO", "1003", "-30", "0", "0", "Refund", ""),
                row(103, "TRANSPORT", "", "0", "500", "0", "Payment", "Cheque"),
                row(104, "WALK IN", "", "0", "20", "0", "Payment", "Cash")});

    WriteAccountTransactions(run);
    EXPECT_EQ(run.report.lines(), (frame("ACCOUNT TRANSACTIONS - Less All Discount", {"Acc.Num  Acc.Name  Inv.Nu. Amount Disc. "}) +
                                   Lines{"101   FLEET CO    1001     250.00  5.00",
                                         "102   CASH CUST COD1002      80.00  0.00", Dashes,
                                         right("    Debtor Total R  220.00"), right("  Discount Total R  5.00"),
                                         right("COD Debtor Total R  80.00")}));
    // The total handed on is not the printed one: it holds the AutoSale row's 250 alone, without
    // the refund that brought the printed debtor total down to 220 and without the COD sale of 80.
    EXPECT_EQ(run.totals.DebtorAutoSalesTotal, text::Currency::fromUnits(250));
    EXPECT_EQ(run.totals.AccountDiscountTotal, text::Currency::fromUnits(5));

    // Only the report is emptied, so the same rows serve the second section and its lines can be
    // compared on their own.
    run.report = {};
    WriteAccountPayments(run);
    // The total is the sum of all three payments, 80 + 500 + 20 = 600, while the four method
    // totals add up to 520. The COD sale names no method, so its 80 is in the total but in none of
    // the method lines. The method is cut to four letters in the list, "Cheq" for "Cheque".
    EXPECT_EQ(run.report.lines(), (frame("ACCOUNT PAYMENTS", {"Acc Num Acc Name           Type   Amount"}) +
                                   Lines{"102     CASH CUST       -     80.00",  // a COD sale is paid at once
                                         "103     TRANSPORT       - Cheq   500.00", "104     WALK IN         - Cash    20.00",
                                         Dashes, right("Cash Total    R  20.00"), right("Card Total    R  0.00"),
                                         right("Cheque Total  R  500.00"), right("BankTransfer  R  0.00"), Dashes,
                                         right("Total  R  600.00")}));
}

TEST_F(MoneySections, WithoutCodSalesTheCodTotalIsLeftOut)
{
    // The sale has a payment of zero, so it is no COD sale, and the COD total line must be missing
    // altogether rather than show 0.00. The amount is above a thousand to pin the comma in both
    // the line and the total, and the discount, never set, prints as 0.00.
    appendRows("TempData", "DebtRep",
               {{{field::DebtRep::AccNum, 101.0}, {field::DebtRep::AccName, "FLEET CO"}, {field::DebtRep::ReceiptNumber, "1001"},
                 {field::DebtRep::Amount, money("12345.67")}, {field::DebtRep::Payment, money("0")}}});
    WriteAccountTransactions(run);
    EXPECT_EQ(run.report.lines(), (frame("ACCOUNT TRANSACTIONS - Less All Discount", {"Acc.Num  Acc.Name  Inv.Nu. Amount Disc. "}) +
                                   Lines{"101   FLEET CO    1001   12,345.67  0.00", Dashes,
                                         right("    Debtor Total R  12,345.67"), right("  Discount Total R  0.00")}));
}

TEST_F(MoneySections, CodSalesAreThoseOfThisShiftsReceipts)
{
    namespace c = field::COD;
    // The shift is stored as text, and the invoice number is what ties a COD row to the receipts
    // in RepRec.
    const auto sale = [](const char* account, const char* name, const char* shift, const char* invoice, const char* total) {
        return DemoRow{{c::accnum, account}, {c::accname, name}, {c::shift, shift}, {c::InvNu, invoice},
                       {c::invtotal, money(total)}};
    };
    // Three of the four rows each fail one condition. C02's invoice 9001 is not among the
    // receipts, C03 has a known invoice number but belongs to shift 40, and C04 has nothing to
    // pay. That leaves C01 as the only line, and its 80 as the total.
    appendRows("PermData", "COD",
               {sale("C01", "CASH CUST", "41", "1002", "80"), sale("C02", "OTHER TILL", "41", "9001", "60"),
                sale("C03", "OLD SHIFT", "40", "1002", "70"), sale("C04", "NOTHING DUE", "41", "1003", "0")});
    // Invoice 1003 is here so that C04 can be dropped only for its zero total, not for a missing
    // receipt.
    appendRows("TempData", "RepRec", {{{field::RepRec::Invoice, "1002"}}, {{field::RepRec::Invoice, "1003"}}});
    WriteCodTransactions(run);
    EXPECT_EQ(run.report.lines(), (frame("COD ACCOUNT TRANSACTIONS                ", {"Acc.Num  Acc.Name      Inv.Nu.   Amount "}) +
                                   Lines{"C01     CASH CUST        1002      80.00", Dashes, right("Total  R  80.00")}));
}

TEST_F(MoneySections, VoidsAreListedAndRestartTheirNumberingOnlyWhenTheSectionCompletes)
{
    // The two sections share one layout and differ in writer, title, table and the counter they
    // restart, so one body checks both.
    const struct {
        void (*writer)(ShiftCloseRun&);
        const char* title;
        const char* table;
        const char* counter;
    } cases[] = {
        {WriteEndOfSale, "END OF SALE", "Void", "EndCount"},
        {WriteReceiptVoids, "RECEIPT VOIDS", "SaleVoid", "SaleEndCount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Both tables are filled through the names in field::Void, which works because they have
        // these columns in common.
        appendRows("TempData", c.table,
                   {{{field::Void::Number, 1.0}, {field::Void::Cashier, "SUE"}, {field::Void::Time, "10:15:00 AM"},
                     {field::Void::Amount, money("12.50")}}});
        // The run lives through the whole loop, so what the previous case printed or queued has to
        // go first, or the comparisons below would see both cases.
        run.report = {};
        run.settingsAfterCommit.clear();
        c.writer(run);
        EXPECT_EQ(run.report.lines(), (frame(c.title, {"Nu Cashier              Time      Amount"}) +
                                       Lines{" 1 SUE            10:15:00 AM      12.50", Dashes, right("Total  R  12.50")}));
        // The section does not write the counter itself; it queues the setting in the run, to be
        // stored after the commit. The assertion stops the test before the element is read if
        // nothing was queued.
        ASSERT_EQ(run.settingsAfterCommit.size(), 1u);
        EXPECT_EQ(run.settingsAfterCommit[0].section, "Main");
        EXPECT_EQ(run.settingsAfterCommit[0].key, c.counter);
        EXPECT_EQ(run.settingsAfterCommit[0].value, "1");

        // With its table gone the section cannot complete. It must still return without throwing,
        // and must queue no restart, so the numbering carries on from where it stood.
        db::Database::fromAlias("TempData").deleteTable(c.table);
        run.settingsAfterCommit.clear();
        c.writer(run);
        EXPECT_TRUE(run.settingsAfterCommit.empty());
    }
}

TEST_F(MoneySections, PayoutsAreListedAndHandOnTheirTotal)
{
    // A single payout shows the line's number, the 12-hour time and the total. Half past eleven
    // prints as 11:30:00 AM.
    appendRows("TempData", "CashPay",
               {{{field::CashPay::Description, "WINDOW CLEANER"}, {field::CashPay::Time, at(11, 30)},
                 {field::CashPay::Amount, money("45")}}});
    WriteCashPayouts(run);
    EXPECT_EQ(run.report.lines(), (frame("CASH PAYOUTS", {"Nu Description    Time            Amount"}) +
                                   Lines{" 1 WINDOW CLEANER 11:30:00 AM      45.00", Dashes, right("Total  R  45.00")}));
    // The total also goes into the run, because the sales summary subtracts it from the cash in
    // the till later in the close.
    EXPECT_EQ(run.totals.PayoutsTotal, text::Currency::fromUnits(45));
}

TEST_F(MoneySections, CashDropsCountOnlyCashInTheCashTotalAndAMissingLogGivesZeroTotals)
{
    const Lines head = frame("CASH DROPS", {"Nu BagNu   P/Type     Time      Amount"});
    // This call has to come before the drop log is created: it covers the missing table, for which
    // the section still prints its heading and both totals at zero. The total lines are
    // right-aligned in 38 characters here, not in 40 as in the other sections.
    WriteCashDrops(run);
    EXPECT_EQ(run.report.lines(), (head + Lines{Dashes, right("Cash   Total R   0.00", 38), right("Cheque Total R   0.00", 38)}));

    tables::CreateDropFile();
    // The log keeps the pay type in its Till field and the bag number in Cashier. The cheque type
    // is stored as "Chequ", five letters that fill the column, so the printed time follows it
    // without a blank.
    appendRows("TempData", "DropLog",
               {{{field::DropLog::Till, "Cash"}, {field::DropLog::Cashier, "BAG1"}, {field::DropLog::Time, at(10, 0)},
                 {field::DropLog::Amount, money("300")}},
                {{field::DropLog::Till, "Chequ"}, {field::DropLog::Cashier, "BAG2"}, {field::DropLog::Time, at(13, 45)},
                 {field::DropLog::Amount, money("200")}}});
    run.report = {};
    WriteCashDrops(run);
    EXPECT_EQ(run.report.lines(), (head + Lines{" 1 BAG1      Cash 10:00:00 AM    300.00", " 2 BAG2      Chequ01:45:00 PM    200.00",
                                                Dashes, right("Cash   Total R   300.00", 38),
                                                right("Cheque Total R   200.00", 38)}));
    // Of the 500 dropped only the 300 in cash is handed on. The cheque bag has its own printed
    // total but must not lower the cash expected in the till.
    EXPECT_EQ(run.totals.CashDropsTotal, text::Currency::fromUnits(300));
}

TEST_F(MoneySections, CardTransactionsAreTheCardReceiptsAboveZero)
{
    namespace r = field::RepRec;
    // The pump, attendant and time are the same on each receipt; only the values that decide
    // whether it is listed vary.
    const auto receipt = [](const char* invoice, const char* payType, const char* total) {
        return DemoRow{{r::Invoice, invoice}, {r::Pump, "3"},          {r::Attendant, "JOHN"},
                       {r::Time, "10:20"},    {r::PayType, payType},   {r::Total, money(total)}};
    };
    // Only 1002 qualifies. 1003 is cash, 1004 is a card receipt of zero, and 1005 shows that the
    // pay type must be exactly "Card": a name that merely contains the word is not counted, so the
    // total is 250 and not 340.
    appendRows("TempData", "RepRec",
               {receipt("1002", "Card", "250"), receipt("1003", "Cash", "40"), receipt("1004", "Card", "0"),
                receipt("1005", "Garage Card", "90")});
    WriteCardTransactions(run);
    EXPECT_EQ(run.report.lines(), (frame("CARD TRANSACTIONS                      ", {"Inv.Nu. Pump  Attendant  Time    Amount "}) +
                                   Lines{"1002  3  JOHN        10:20        250.00", Dashes, right("Total  R  250.00")}));
}

// One tender row of the shift. The two flags decide where its amount goes in the banking
// breakdown: a tender with cashDrop adds to the cash total, one with card to the card total, and
// one with neither, such as an account, only to the sales total.
struct SummaryPayType {
    const char* description;
    bool cashDrop;
    bool card;
    const char* amount;
};

// One shift for the summary, with the letters its sums use. Pump sales are F - A, cash auto sales
// A - D, total sales F + S, and K comes off last. In the second case F is 1,000, A 250, D 100, S
// 50 and K 10, giving 750 at the pumps, 150 in cash auto sales, 1,050 in all and 1,040 after
// discount.
struct SummaryCase {
    const char* name;
    std::vector<const char*> fuelLines;  // F
    const char* autoSales;               // A
    const char* debtorAutoSales;         // D
    const char* shopSales;               // S
    const char* discounts;               // K
    std::vector<SummaryPayType> payTypes;
    std::vector<std::pair<const char*, const char*>> drops;  // pay type, amount
    std::vector<const char*> payouts;
    // Each label is the exact start of a printed line, inner and trailing blanks included, since
    // several lines begin with nearly the same words. Only the labels given are checked, so a case
    // can name just the lines it is about.
    std::map<std::string, std::string> expected;  // label: amount
};

class SalesSummary : public testing::ReportSectionTest {
protected:
    // Only adds rows, apart from emptying the pay types, so the caller must create the tables anew
    // for each case or the sales of the previous one would count again. A case without drops or
    // payouts needs neither of those tables.
    void fill(const SummaryCase& c)
    {
        for (const char* line : c.fuelLines)
            appendRows("TempData", "SaleMast", {{{field::SaleMast::FuelSale, true}, {field::SaleMast::TotalCur, money(line)}}});
        // A sale that is not fuel must stay out of the pump figures; if it were counted, the first
        // case's 1,000 would turn into 1,999.
        appendRows("TempData", "SaleMast", {{{field::SaleMast::FuelSale, false}, {field::SaleMast::TotalCur, money("999")}}});
        // A newly created pay type table already holds the fixed tenders, which would stand beside
        // the case's own under the same numbers.
        db::Database::fromAlias("TempData").emptyTable("PayType");  // the case's tenders only
        int number = 0;
        // Count and Drop get values other than zero only so that the check for zeros after the
        // summary proves they were reset.
        for (const auto& p : c.payTypes)
            appendRows("TempData", "PayType",
                       {{{field::PayType::Number, ++number}, {field::PayType::Description, p.description},
                         {field::PayType::CDrop, p.cashDrop}, {field::PayType::CardType, p.card},
                         {field::PayType::Amount, money(p.amount)}, {field::PayType::Count, 3},
                         {field::PayType::Drop, money("10")}}});
        for (const auto& [payType, amount] : c.drops)
            appendRows("TempData", "DropLog", {{{field::DropLog::Till, payType}, {field::DropLog::Amount, money(amount)}}});
        for (const char* amount : c.payouts)
            appendRows("TempData", "CashPay", {{{field::CashPay::Amount, money(amount)}}});
        // These four totals are set by hand in place of the sections that work them out. The drops
        // and payouts totals are not set here: they come from running their own sections over the
        // rows above.
        run.totals.AutoSaleMoneyTotal = text::Currency::fromDouble(std::stod(c.autoSales));
        run.totals.DebtorAutoSalesTotal = text::Currency::fromDouble(std::stod(c.debtorAutoSales));
        run.totals.SundrySalesTotal = text::Currency::fromDouble(std::stod(c.shopSales));
        run.totals.AccountDiscountTotal = text::Currency::fromDouble(std::stod(c.discounts));
    }

    // The amount after the label of the report's line that starts with it.
    std::string amountAfter(const std::string& label) const
    {
        // The first line that starts with the label wins, so a label must be long enough to tell
        // its line from earlier ones. An amount has to follow it, because substr throws if only
        // blanks are left.
        for (const auto& line : run.report.lines())
            if (line.starts_with(label)) {
                const std::string rest = line.substr(label.size());
                return rest.substr(rest.find_first_not_of(' '));
            }
        // A text that can never equal an amount, so a missing line fails the comparison under its
        // own label instead of ending the test.
        return "(no line)";
    }

    // Count, Drop and Amount of the named pay types.
    static std::vector<std::vector<std::int64_t>> payTypeFigures()
    {
        std::vector<std::vector<std::int64_t>> figures;
        db::Table payTypes("TempData", "PayType");
        payTypes.open();
        // Rows without a description are passed over, as they are no tenders in use. Money is
        // returned in its raw units, so that all three figures fit one list of integers.
        for (payTypes.first(); !payTypes.eof(); payTypes.next())
            if (!payTypes.fieldByName(field::PayType::Description).asString().empty())
                figures.push_back({payTypes.fieldByName(field::PayType::Count).asInteger(),
                                   payTypes.fieldByName(field::PayType::Drop).asMoney().units,
                                   payTypes.fieldByName(field::PayType::Amount).asMoney().units});
        return figures;
    }
};

TEST_F(SalesSummary, TheSummaryAndTheBankingBreakdownAddUpTheShift)
{
    // In the first case the tender without a name holds 99 that must not count: cash stays at 700,
    // not 799. In the second the breakdown's sales are the tenders and the auto sales, 600 + 450 +
    // 150 + 100 = 1,300. In the third the cheque counts as cash, 500 + 200 = 700, but only the
    // cash drop and the payout come off, 700 - 300 - 50 = 350; the cheque drop of 200 is not
    // subtracted.
    const SummaryCase cases[] = {
        {"cash and card only",
         {"600", "400"}, "0", "0", "0", "0",
         {{"Cash", true, false, "700"}, {"Card", false, true, "300"}, {"", true, false, "99"}},
         {}, {},
         {{"Total Pump Sales ", "1,000.00"}, {"Total Cash Auto Sales ", "0.00"}, {"Total Debtor Auto Sales ", "0.00"},
          {"Total Sundry Sales ", "0.00"}, {"Total   Sales - ", "1,000.00"}, {"Less Discount - ", "0.00"},
          {"Total         - ", "1,000.00"}, {"Totals Sales  ", "1,000.00"}, {"Totals Cash   ", "700.00"},
          {"Totals Cards  ", "300.00"}, {"Total Cash Sales -   ", "700.00"}, {"Total Excl Float   ", "700.00"},
          {"Total Auto Sales ", "0.00"}}},
        {"auto sales, account auto sales, shop sales and discounts",
         {"750", "250"}, "250", "100", "50", "10",
         {{"Cash", true, false, "600"}, {"Account", false, false, "450"}},
         {}, {},
         {{"Total Pump Sales ", "750.00"}, {"Total Cash Auto Sales ", "150.00"}, {"Total Debtor Auto Sales ", "100.00"},
          {"Total Sundry Sales ", "50.00"}, {"Total   Sales - ", "1,050.00"}, {"Less Discount - ", "10.00"},
          {"Total         - ", "1,040.00"}, {"Cash Autosales   ", "150.00"}, {"Debtor Auto Sales   ", "100.00"},
          {"Totals Sales  ", "1,300.00"}, {"Totals Cash   ", "600.00"}, {"Totals Cards  ", "0.00"},
          {"Total Auto Sales ", "250.00"}}},
        {"a cheque tender counted as cash, a cheque drop left in the till",
         {"800"}, "0", "0", "0", "0",
         {{"Cash", true, false, "500"}, {"Cheque", true, false, "200"}, {"Card", false, true, "100"}},
         {{"Cash", "300"}, {"Chequ", "200"}}, {"50"},
         {{"Totals Sales  ", "800.00"}, {"Totals Cash   ", "700.00"}, {"Totals Cards  ", "100.00"},
          {"Total Cash Sales -   ", "700.00"}, {"Minus Cash Drops -   ", "300.00"}, {"Minus Cash Payouts - ", "50.00"},
          {"Total Excl Float   ", "350.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Creating the tables again for each case clears out the rows of the one before; the sums
        // below hold only over a single case's rows.
        tables::CreateSaleMast();
        tables::CreatePayTypeTemp();
        tables::CreateDropFile();
        tables::CreateCashPay();
        run.totals = {};
        fill(c);
        // Both sections must run after the rows are in and before the summary, because they put
        // the drops and payouts totals into the run, from which the summary subtracts them.
        WriteCashDrops(run);
        WriteCashPayouts(run);
        // The lines of those two sections go, so that a label is looked up only among the
        // summary's own lines.
        run.report = {};
        WriteSalesSummary(run);
        for (const auto& [label, amount] : c.expected)
            EXPECT_EQ(amountAfter(label), amount) << label;
        // The zero check below expects one entry for each named tender, so the first case's
        // unnamed row is not counted: two entries, not three.
        const auto named = std::ranges::count_if(c.payTypes, [](const SummaryPayType& p) { return *p.description != 0; });
        // The summary uses up what it reads: it sets the tenders' count, drop and amount back to
        // zero, and the totals checked below with them, so nothing is carried into the next
        // shift's figures.
        EXPECT_EQ(payTypeFigures(), (std::vector<std::vector<std::int64_t>>(static_cast<std::size_t>(named), {0, 0, 0})));
        EXPECT_EQ(run.totals.AutoSaleMoneyTotal, text::Currency{});
        EXPECT_EQ(run.totals.CashDropsTotal, text::Currency{});
        EXPECT_EQ(run.totals.PayoutsTotal, text::Currency{});
    }
}

// 1,280.00 of fuel sold: 700.00 cash, 80.00 on a COD account paid in cash, 300.00 by card and
// 200.00 on account; and, in the second shift, 500.00 paid in cash on an account, which the cash
// pay type took in too. Either way the banking breakdown's sales total is the summary's.
TEST_F(SalesSummary, AnAccountPaymentIsNoSaleAndStandsOnALineOfItsOwn)
{
    namespace d = field::DebtRep;
    // The cash tender is 700 + 80 = 780 without the payment and 780 + 500 = 1,280 with it.
    // Everything else is the same in both shifts.
    const struct {
        const char* name;
        const char* cash;
        bool payment;
    } cases[] = {{"no payment", "780", false}, {"a payment of 500.00 in cash", "1280", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tables::CreateSaleMast();
        tables::CreatePayTypeTemp();
        tables::CreateDebtRep();
        run.report = {};
        // The fuel lines add up to 600 + 400 + 80 + 200 = 1,280, and so do the tenders without the
        // payment, 780 + 300 + 200. With it they come to 1,780, and the 500 has to be taken off
        // again for the breakdown to agree.
        fill({"", {"600", "400", "80", "200"}, "0", "0", "0", "0",
              {{"Cash", true, false, c.cash}, {"Card", false, true, "300"}, {"Debtor", false, false, "200"}},
              {}, {}, {}});
        // Neither row is an account payment. The first is unpaid, and the second is a COD sale
        // whose payment of 80 equals its amount; its cash is the price of fuel sold, so the
        // deduction must be 500 and not 580.
        appendRows("TempData", "DebtRep",
                   {{{d::AccNum, 201.0}, {d::Amount, money("200")}, {d::Payment, money("0")}, {d::Description, "Sale"}},
                    {{d::AccNum, 202.0}, {d::Amount, money("80")}, {d::Payment, money("80")}, {d::StardOd, "Cash"}}});
        if (c.payment)
            appendRows("TempData", "DebtRep",
                       {{{d::AccNum, 203.0}, {d::Payment, money("500")}, {d::Description, "Payment"},
                         {d::StardOd, "Cash"}}});

        WriteSalesSummary(run);

        EXPECT_EQ(amountAfter("Total   Sales - "), "1,280.00");
        EXPECT_EQ(amountAfter("Totals Sales  "), "1,280.00");
        EXPECT_EQ(amountAfter("Totals Cash   "), c.payment ? "1,280.00" : "780.00");  // the payment is in the drawer
        const auto& lines = run.report.lines();
        // This line is the anchor for the check below, found by its whole text. The assertion
        // after it matters because the next steps move on from the iterator, which must not be the
        // end.
        const auto debtorAutoSales = std::ranges::find(lines, "Debtor Auto Sales                   0.00");
        ASSERT_NE(debtorAutoSales, lines.end());
        // The deduction belongs directly below the anchor and fills the 40 columns: 22 for the
        // label, 12 blanks and 6 for the amount. Without a payment the dashes come at once, so the
        // line is left out, not printed as 0.00.
        const Lines expected = c.payment ? Lines{"Less Account Payments " + std::string(12, ' ') + "500.00", Dashes}
                                         : Lines{Dashes};
        EXPECT_EQ(Lines(debtorAutoSales + 1, debtorAutoSales + 1 + static_cast<std::ptrdiff_t>(expected.size())),
                  expected);
    }
}

}  // namespace
}  // namespace qem::till::shift::close
