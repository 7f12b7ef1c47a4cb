// Whole shift reports of a close on the fixture shift, compared byte for byte with reports worked
// out by hand, and what the report's sections leave in the tables once the close has committed.

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/lines.h"
#include "tables/fieldnames.h"
#include "testing/demo/rowwriter.h"
#include "till/core/tillsettingsfile.h"
#include "till/reports/reportrange.h"
#include "till/reports/shopreports.h"
#include "till/shift/close/sectiontable.h"
#include "till/shift/close/tests/closefixture.h"
#include "till/shift/close/tests/recordingclosescreen.h"
#include "till/shift/close/tests/rungupshift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace qem::till::shift::close {
namespace {

using qem::testing::demo::appendRows;
using qem::testing::demo::DemoRow;
using qem::testing::demo::editRow;
using qem::testing::demo::money;

// A double holds whole numbers exactly up to 2^53, about 9.0e15, so this thirteen-digit code keeps
// its last digit when it is stored and compared as a PLU number.
constexpr double BarCode = 6001234567890;

// Every section on; "TOBACCO" is the first special group, the second has none; the closing stock
// is the "Oil" group's.
void switchEverySectionOn()
{
    settings::QemPosIniFile file = core::tillSettingsFile();
    // Rows whose gate has no key have no switch to write, so the null test both skips them and
    // guards the dereference. Walking sectionTable() rather than naming the switches means a
    // section added there with a key is switched on here too, and will then be expected in
    // everyswitchon.Sft.
    for (const auto& row : sectionTable())
        if (row.gate.key)
            file.write(*row.gate.key, true);
    file.write(settings::qempos::Main::SpecialGroup, std::string("TOBACCO"));
    file.write(settings::qempos::Main::SpecialGroup1, std::string());
    file.write(settings::qempos::Shift::Group, std::string("Oil"));
}

// The rest of a shift with every section to show, beside the sales rung up at the till: a combo
// pack, an auto sale, account, COD and card sales, a void, a payout, a cash and a cheque drop,
// clock-ins, linked oils, a stock group, an attendant with cars but no sales; the receipt voids
// stay empty.
void fillEverySection()
{
    // One commit for all the rows.
    db::Transaction rows({db::Database::fromAlias("TempData"), db::Database::fromAlias("ConfigData"),
                          db::Database::fromAlias("PermData")});

    appendRows("TempData", "CombSale", {{{field::CombSale::PluCode, 501.0}, {field::CombSale::description, "BREAKFAST COMBO"},
                                         {field::CombSale::quantity, 2}}});
    // The two rows spell their group "Oil" and "OIL" while the setting written by
    // switchEverySectionOn is "Oil", so the golden report also pins how the close treats a
    // difference in case.
    appendRows("PermData", "Stock",
               {{{field::Stock::Plunumber, 301.0}, {field::Stock::Description, "ENGINE OIL 1L"}, {field::Stock::Group, "Oil"},
                 {field::Stock::Quantity, 12.0}},
                {{field::Stock::Plunumber, 302.0}, {field::Stock::Description, "OIL FILTER"}, {field::Stock::Group, "OIL"},
                 {field::Stock::Quantity, 3.0}}});
    appendRows("TempData", "Link",
               {{{field::Link::AttNumber, 2.0}, {field::Link::AttName, "JOHN"}, {field::Link::PluNumber, BarCode}}});

    editRow("PermData", "Attend", 3, {{field::Attend::CarTotal, money("1")}, {field::Attend::LiterTotal, 12.5}});
    namespace l = field::AttLog;
    // JOHN is still logged in and has no DateOut or TimeOut, while MARY has clocked out, from
    // 06:30 to 14:00, which is seven and a half hours. The pair covers an open and a finished
    // spell.
    appendRows("TempData", "AttLog",
               {{{l::Attendant, "JOHN"}, {l::LoggedIn, true}, {l::DateIn, "2024/01/01"}, {l::TimeIn, "06:00:00 AM"}},
                {{l::Attendant, "MARY"}, {l::LoggedIn, false}, {l::DateIn, "2024/01/01"}, {l::TimeIn, "06:30:00 AM"},
                 {l::DateOut, "2024/01/01"}, {l::TimeOut, "02:00:00 PM"}}});

    namespace a = field::Autosale;
    // The same 250.00 is stated three times: in this row, in the PumpConf totals of pump 1 below
    // (with the same 11.12 litres) and as JOHN's sale in AutoAtt. Change one and the others must
    // follow, or the fixture contradicts itself.
    appendRows("TempData", "Autosale",
               {{{a::Pump, 1}, {a::Hose, 1}, {a::FuelType, "UNLEADED 95"}, {a::Quantity, 11.12}, {a::TotalCurr, money("250")}}});
    editRow("ConfigData", "PumpConf", 1, {{field::PumpConf::ATotalLit1, 11.12}, {field::PumpConf::ATotalCurr1, money("250")}});
    appendRows("TempData", "AutoAtt", {{{field::AutoAtt::name, "JOHN"}, {field::AutoAtt::Sale, 250.0}, {field::AutoAtt::Drop, 0.0}}});

    namespace d = field::DebtRep;
    // Builds one DebtRep row from plain text amounts. Mind two of the field names: the discount
    // goes into Receipt, not ReceiptNumber, and the payment method goes into StardOd.
    const auto account = [](double number, const char* name, const char* receipt, const char* amount, const char* payment,
                            const char* discount, const char* description, const char* method) {
        return DemoRow{{d::AccNum, number},          {d::AccName, name},           {d::ReceiptNumber, receipt},
                       {d::Amount, money(amount)},   {d::Payment, money(payment)}, {d::Receipt, money(discount)},
                       {d::Description, description}, {d::StardOd, method}};
    };
    // FLEET CO gets an auto sale, a discounted sale and a refund, whose amounts come to 100 +
    // 12345.67 - 30 = 12415.67. CASH CUST buys for 80 and pays 80, so nothing stays owing.
    // TRANSPORT has a payment of 500 with no sale and no receipt number.
    appendRows("TempData", "DebtRep",
               {account(201, "FLEET CO", "3", "100", "0", "0", "AutoSale", ""),
                account(201, "FLEET CO", "4", "12345.67", "0", "5", "Sale", ""),
                account(201, "FLEET CO", "5", "-30", "0", "0", "Refund", ""),
                account(202, "CASH CUST", "6", "80", "80", "0", "Sale", ""),
                account(203, "TRANSPORT", "", "0", "500", "0", "Payment", "Cheque")});
    namespace c = field::COD;
    // Invoice 6 for 80 is the same sale as CASH CUST's DebtRep row above. Invoice 9001 has no
    // counterpart among the rows written here, so the report has to deal with a COD entry it
    // cannot pair with them.
    appendRows("PermData", "COD",
               {{{c::accnum, "C01"}, {c::accname, "CASH CUST"}, {c::shift, "1"}, {c::InvNu, "6"}, {c::invtotal, money("80")}},
                {{c::accnum, "C02"}, {c::accname, "OTHER TILL"}, {c::shift, "1"}, {c::InvNu, "9001"},
                 {c::invtotal, money("60")}}});
    namespace r = field::RepRec;
    // The second receipt leaves Pump unset, as a shop sale without fuel does, so both a filled and
    // an empty pump column are covered.
    appendRows("TempData", "RepRec",
               {{{r::Invoice, "6"}, {r::Pump, "1"}, {r::Attendant, "JOHN"}, {r::Time, "10:20"}, {r::PayType, "Card"},
                 {r::Total, money("250")}},
                {{r::Invoice, "7"}, {r::Attendant, "JOHN"}, {r::Time, "10:40"}, {r::PayType, "Cash"},
                 {r::Total, money("43.70")}}});

    // Gives a time of day as a span from midnight, so at(11, 30) is 690 minutes. CashPay and
    // DropLog are filled with such time values, while Void and AttLog get theirs as text like
    // "10:15:00 AM"; the two forms are not interchangeable here.
    const auto at = [](int hours, int minutes) {
        return db::Value::time(std::chrono::hours{hours} + std::chrono::minutes{minutes});
    };
    appendRows("TempData", "Void",
               {{{field::Void::Number, 1.0}, {field::Void::Cashier, "MANAGER"}, {field::Void::Time, "10:15:00 AM"},
                 {field::Void::Amount, money("12.50")}}});
    appendRows("TempData", "CashPay",
               {{{field::CashPay::Description, "WINDOW CLEANER"}, {field::CashPay::Time, at(11, 30)},
                 {field::CashPay::Amount, money("45")}}});
    // In these rows Till holds the kind of money dropped, with the cheque one spelt "Chequ", and
    // Cashier holds a bag mark rather than a person's name.
    appendRows("TempData", "DropLog",
               {{{field::DropLog::Till, "Cash"}, {field::DropLog::Cashier, "BAG1"}, {field::DropLog::Time, at(10, 0)},
                 {field::DropLog::Amount, money("300")}},
                {{field::DropLog::Till, "Chequ"}, {field::DropLog::Cashier, "BAG2"}, {field::DropLog::Time, at(13, 45)},
                 {field::DropLog::Amount, money("200")}}});
    // The 250 matches the card receipt in RepRec and the 200 in the next line matches the cheque
    // drop, each counted as one sale. Keep these figures in step with those rows.
    editRow("TempData", "PayType", 2, {{field::PayType::Amount, money("250")}, {field::PayType::Count, 1}});
    editRow("TempData", "PayType", 3, {{field::PayType::Amount, money("200")}, {field::PayType::Count, 1}});
    // The transaction names the three aliases that the rows above write to. A row for a further
    // database would need its alias added there to share this commit.
    rows.commit();
}

// Reads a golden file whole. A file that cannot be opened raises no error: the result is an empty
// string, so a mistyped name shows up as a comparison against nothing.
std::string goldenReport(const char* name)
{
    // Binary mode rules out newline translation, which matters because the reports are compared
    // byte for byte, line ends included.
    std::ifstream file(std::string(QEM_CLOSE_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Ground for the tests that close the fixture's shift 1. A test first writes its switches, rows,
// counters and checkpoint, then calls close(), and afterwards reads the results back from the
// report file, the shift's folder or the settings. What is set after close() has no part in the
// report.
class ClosedShiftReport : public testing::ShiftCloseFixture {
protected:
    CloseOutcome close() { return testing::closeAtOnce(services(), screen); }

    std::string report() const { return station.readFile("C:\\QemPos\\Shifts\\1.Sft"); }

    // The amount after the label on the report's line that starts with it.
    std::string amountAfter(const std::string& label) const
    {
        // The first line that starts with the label wins, so a label must be long enough to single
        // out its line: "Total " alone would match several. The blanks inside a label count too,
        // as in "Total   Sales - ".
        for (const auto line : text::splitLines(report()))
            if (line.starts_with(label)) {
                const auto rest = line.substr(label.size());
                // Drops the padding before the right-aligned amount and returns it as text, so
                // "964.80" is compared with its two decimals. Something other than blanks must
                // follow the label; otherwise the search yields npos and substr throws.
                return std::string(rest.substr(rest.find_first_not_of(' ')));
            }
        // A text that can't be an amount, so a failing comparison tells a missing line from a
        // wrong figure.
        return "(no line)";
    }

    // The counterpart of switchEverySectionOn. Sections without a key can't be switched off, and
    // the group settings are left as they are.
    static void switchEverySectionOff()
    {
        settings::QemPosIniFile file = core::tillSettingsFile();
        for (const auto& row : sectionTable())
            if (row.gate.key)
                file.write(*row.gate.key, false);
    }

    // Closes with three auto sales; the posting fails at the auto sale `failAt` (none when 0).
    void closeWithAutoSales(int failAt)
    {
        core::tillSettingsFile().write(settings::qempos::Shift::AutoSales, true);
        namespace a = field::Autosale;
        // The amounts come to 100 + 100 + 50 = 250. Pump 1 hose 1 appears twice, so two sales from
        // the same hose must both be counted.
        appendRows("TempData", "Autosale",
                   {{{a::Pump, 1}, {a::Hose, 1}, {a::FuelType, "UNLEADED 95"}, {a::TotalCurr, money("100")}},
                    {{a::Pump, 2}, {a::Hose, 1}, {a::FuelType, "UNLEADED 93"}, {a::TotalCurr, money("100")}},
                    {{a::Pump, 1}, {a::Hose, 1}, {a::FuelType, "UNLEADED 95"}, {a::TotalCurr, money("50")}}});
        int posted = 0;
        // The lambda takes copies of both numbers, and mutable lets it advance its own count
        // between calls; the local variable merely supplies the starting zero. It must be
        // installed before close().
        checkpoint = [failAt, posted](std::string_view step) mutable {
            // The step name is tested first, so other steps do not advance the count. With failAt
            // 2 the first posting passes and the second throws; with 0 nothing throws, because the
            // count is already 1 at the first comparison.
            if (step == "post an auto sale" && ++posted == failAt)
                throw std::runtime_error("disk full");
        };
        // Closed is expected even when a posting throws: that failure costs the shift its auto
        // sales, not its close.
        ASSERT_EQ(close(), CloseOutcome::Closed);
    }

    // The two values differ from each other and from 1, the restart value, so a counter left
    // alone, reset or swapped with the other can be told apart.
    static void setVoidCounters()
    {
        core::tillSettingsFile().write(settings::qempos::Main::EndCount, 5);
        core::tillSettingsFile().write(settings::qempos::Main::SaleEndCount, 4);
    }

    // Opens the settings file afresh for each read, and returns EndCount first and SaleEndCount
    // second, the order in which the tests state them.
    static std::pair<int, int> voidCounters()
    {
        return {core::tillSettingsFile().read(settings::qempos::Main::EndCount),
                core::tillSettingsFile().read(settings::qempos::Main::SaleEndCount)};
    }

    // Counts the SaleMast rows in the archive folder of shift 1, opened by its path rather than
    // through the TempData alias, so it shows what was filed and not the live table. Call it after
    // a close.
    static int filedSaleLines()
    {
        db::Table filed(db::Database::at(db::Location(domain::shiftarchive::shiftFolderPath(1))), "SaleMast");
        filed.open();
        return filed.recordCount();
    }

    testing::RecordingCloseScreen screen;
};

TEST_F(ClosedShiftReport, WithEverySwitchOffTheReportHoldsTheVoidsTheDropsAndTheSummary)
{
    switchEverySectionOff();
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_EQ(report(), goldenReport("everyswitchoff.Sft"));
}


TEST_F(ClosedShiftReport, TheVoidNumberingRestartsOnceTheCloseHasCommitted)
{
    setVoidCounters();
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_EQ(voidCounters(), (std::pair{1, 1}));
}

TEST_F(ClosedShiftReport, ARolledBackCloseLeavesTheVoidNumbering)
{
    setVoidCounters();
    // Throws at the step named "commit", when the work of the close is done but not yet kept. That
    // is the latest point at which a void numbering restarted too early would show.
    checkpoint = [](std::string_view step) {
        if (step == "commit")
            throw std::runtime_error("disk full");
    };
    // The expected prompt must be scripted before the close runs. Its second line is the text of
    // the exception thrown by the checkpoint, so the two have to change together.
    prompter.expectError("The shift could not be closed and stays open.\ndisk full");
    ASSERT_EQ(close(), CloseOutcome::RolledBack);
    prompter.verify();
    EXPECT_EQ(voidCounters(), (std::pair{5, 4}));
}

TEST_F(ClosedShiftReport, TheShiftsPayTypesAreZeroedWhileItsFolderKeepsTheTakings)
{
    ASSERT_EQ(close(), CloseOutcome::Closed);
    // Reads the count and the amount of pay type 1 from whichever database it is given, so the
    // filed copy and the live table are checked in the same way.
    const auto figures = [](const db::Database& folder) {
        namespace f = field::PayType;
        db::Table payTypes(folder, "PayType");
        payTypes.open();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can't be used in a lambda that
        // returns a value.
        EXPECT_TRUE(payTypes.findKey({1}));
        return std::vector<std::int64_t>{payTypes.fieldByName(f::Count).asInteger(),
                                         payTypes.fieldByName(f::Amount).asMoney().units};
    };
    // The units are ten-thousandths: the shift's 671.10 of fuel and 43.70 of shop sales make
    // 714.80, which is 7148000, taken in three sales.
    EXPECT_EQ(figures(db::Database::at(db::Location(domain::shiftarchive::shiftFolderPath(1)))),
              (std::vector<std::int64_t>{3, 7148000}));
    EXPECT_EQ(figures(db::Database::fromAlias("TempData")), (std::vector<std::int64_t>{0, 0}));
}

TEST_F(ClosedShiftReport, PostedAutoSalesCountAsFuelSales)
{
    closeWithAutoSales(0);
    // 671.10 at the pumps beside three auto sales of 250.00 in all.
    EXPECT_EQ(amountAfter("Total Pump Sales "), "671.10");
    EXPECT_EQ(amountAfter("Total Cash Auto Sales "), "250.00");
    // 671.10 at the pumps + 250.00 of auto sales + 43.70 from the shop = 964.80.
    EXPECT_EQ(amountAfter("Total   Sales - "), "964.80");
    EXPECT_EQ(filedSaleLines(), 3);  // the folder keeps SaleMast as the sales left it
}

TEST_F(ClosedShiftReport, AnAutoSalePostingThatFailsHalfWayLeavesNoAutoSaleInTheSummary)
{
    closeWithAutoSales(2);
    EXPECT_EQ(amountAfter("Total Pump Sales "), "671.10");
    // The first auto sale, for 100, was posted before the second failed, so 0.00 rather than
    // 100.00 shows that it was taken back with the rest.
    EXPECT_EQ(amountAfter("Total Cash Auto Sales "), "0.00");
    EXPECT_EQ(filedSaleLines(), 3);
}

// The switches of the sections that hand money to the summary only choose what is printed.
class SummaryWhateverTheSwitches : public ClosedShiftReport, public ::testing::WithParamInterface<bool> {};

// Runs once with the four switches on and once with them off. The rows and the expected amounts
// are the same in both runs; just the last two checks, on the section headings, depend on the
// parameter.
TEST_P(SummaryWhateverTheSwitches, TheSummaryCountsTheAutoSalesThePayoutsTheShopAndTheDiscounts)
{
    appendRows("TempData", "Autosale",
               {{{field::Autosale::Pump, 1}, {field::Autosale::Hose, 1}, {field::Autosale::FuelType, "UNLEADED 95"},
                 {field::Autosale::TotalCurr, money("250")}}});
    appendRows("TempData", "CashPay",
               {{{field::CashPay::Description, "WINDOW CLEANER"}, {field::CashPay::Amount, money("45")}}});
    namespace d = field::DebtRep;
    // The 5 in Receipt is the discount that the summary takes off below.
    appendRows("TempData", "DebtRep",
               {{{d::AccNum, 201.0}, {d::AccName, "FLEET CO"}, {d::ReceiptNumber, "4"}, {d::Amount, money("100")},
                 {d::Payment, money("0")}, {d::Receipt, money("5")}, {d::Description, "Sale"}}});
    settings::QemPosIniFile file = core::tillSettingsFile();
    for (const auto* key : {&settings::qempos::Shift::AutoSales, &settings::qempos::Shift::CashPayouts,
                            &settings::qempos::Shift::SundrySalesShort, &settings::qempos::Shift::DebtorTrans})
        file.write(*key, GetParam());
    ASSERT_EQ(close(), CloseOutcome::Closed);

    // The fixture's shift: 671.10 of fuel and 43.70 of shop sales, all of it taken in cash.
    EXPECT_EQ(amountAfter("Total Pump Sales "), "671.10");
    EXPECT_EQ(amountAfter("Total Cash Auto Sales "), "250.00");
    EXPECT_EQ(amountAfter("Total Sundry Sales "), "43.70");
    // 671.10 + 250.00 + 43.70 = 964.80; less the discount of 5.00 this gives the 959.80 expected
    // two lines further on.
    EXPECT_EQ(amountAfter("Total   Sales - "), "964.80");
    EXPECT_EQ(amountAfter("Less Discount - "), "5.00");
    EXPECT_EQ(amountAfter("Total         - "), "959.80");
    EXPECT_EQ(amountAfter("Minus Cash Payouts - "), "45.00");
    // This equals the 714.80 taken in cash less the 45.00 paid out. It does not follow from the
    // 959.80 above, which also contains the auto sale and the discount.
    EXPECT_EQ(amountAfter("Total Excl Float   "), "669.80");
    // The search is case-sensitive, so the capitals find the section's heading. The summary's own
    // "Minus Cash Payouts" and "Total Sundry Sales" lines are there in both runs and must not
    // count as a match.
    EXPECT_EQ(report().find("CASH PAYOUTS") != std::string::npos, GetParam());
    EXPECT_EQ(report().find("SUNDRY SALES") != std::string::npos, GetParam());
}

// The name generator replaces the numeric suffixes, so a failing run says which way the switches
// stood. gtest needs such names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, SummaryWhateverTheSwitches, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SwitchedOn" : "SwitchedOff"; });

using RungUpShiftReport = testing::RungUpShiftFixture;

TEST_F(RungUpShiftReport, WithEverySwitchOnTheReportHoldsEverySection)
{
    switchEverySectionOn();
    // A fatal assertion inside a helper leaves just that helper. The macro stops the test as well,
    // so no report is compared for a shift that was rung up halfway.
    ASSERT_NO_FATAL_FAILURE(ringUpTheShift());
    fillEverySection();
    NoCloseScreen screen;
    ASSERT_EQ(close(screen), CloseOutcome::Closed);
    EXPECT_EQ(station.readFile("C:\\QemPos\\Shifts\\1.Sft"), goldenReport("everyswitchon.Sft"));
}

// The report's lines from the first that begins with `first`, `count` of them.
std::vector<std::string> reportLinesFrom(const std::string& report, std::string_view first, std::size_t count)
{
    const auto all = text::splitLines(report);
    // If no line begins with the text, the iterator is already at the end, the loop below does not
    // run and the result is empty.
    auto at = std::ranges::find_if(all, [&](std::string_view line) { return line.starts_with(first); });
    std::vector<std::string> lines;
    // The report may end before `count` lines are gathered, so callers must check the size before
    // they index into the result.
    for (; at != all.end() && lines.size() < count; ++at)
        lines.emplace_back(*at);
    return lines;
}

// A card sale of JOHN's 20 litres (449.80) and a chocolate bar (23.00), voided and paid again in
// cash, is JOHN's once: in the attendants' report, in the attendant analyses and in a banking
// breakdown whose sales total is the summary's.
TEST_F(RungUpShiftReport, AVoidedReceiptPaidAgainCountsOnceForItsAttendant)
{
    switchEverySectionOn();
    ASSERT_NO_FATAL_FAILURE(ringUpACardSaleVoidedAndPaidInCash());
    reports::ReportRange shift{1, 1};
    // Taken before the close, on the shift as it was rung up, with shift 1 as both ends of the
    // range. The printed analyses are checked after the close, so the two views of the same sale
    // are compared separately.
    const auto attendants = reports::attendantSales(shift, clock::makeLocalDateTime({2024, 1, 1, 14, 0, 0, 0}));
    // Skips the report's first ten lines, its heading, and compares the rest in full. JOHN's total
    // is 449.80 + 23.00 = 472.80; counting the voided receipt as well would double it to 945.60.
    EXPECT_EQ(std::vector<std::string>(attendants.begin() + 10, attendants.end()),
              (std::vector<std::string>{"JOHN           1       20.00      449.80",
                                        "                        1.00       23.00",
                                        " ",
                                        "----------------------------------------",
                                        " Fuel Liters  :       20.00",
                                        " Fuel Total   :      449.80",
                                        " Sundry Qty   :        1.00",
                                        " Sundry Total :       23.00",
                                        " Attendant Sales Total :      472.80"}));

    NoCloseScreen screen;
    ASSERT_EQ(close(screen), CloseOutcome::Closed);
    const std::string report = station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    // Each entry holds the section's title, JOHN's row and the total row. The sales figure is the
    // fuel alone, 449.80, without the 23.00 for the chocolate bar.
    const std::vector<std::vector<std::string>> analyses = {
        {"ATTENDANT ANALISIS - TOTAL SALES", "2        JOHN                     449.80",
         "Total                             449.80"},
        {"ATTENDANT ANALISIS - CAR COUNT", "2        JOHN                          1",
         "Total                                  1"},
        {"ATTENDANT ANALISIS - LITERS COUNT", "2        JOHN                         20",
         "Total                                 20"},
    };
    for (const auto& analysis : analyses) {
        SCOPED_TRACE(analysis.front());
        const auto lines = reportLinesFrom(report, analysis.front(), 7);
        ASSERT_EQ(lines.size(), 7U);
        EXPECT_EQ(lines[4], analysis[1]);
        EXPECT_EQ(lines[6], analysis[2]);
    }
    // The label takes 16 characters, the padding 18 and the amount 6, which fills the report's
    // width of 40.
    EXPECT_EQ(reportLinesFrom(report, "Total   Sales - ", 1),
              std::vector<std::string>{"Total   Sales - " + std::string(18, ' ') + "472.80"});
    // The payment in cash counts as one sale and Card stays at 0 sales and 0.00, so the voided
    // card receipt leaves no trace. The total of 472.80 must equal the summary line checked just
    // before.
    EXPECT_EQ(reportLinesFrom(report, "BANKING BREAKDOWN", 14),
              (std::vector<std::string>{"BANKING BREAKDOWN",
                                        "----------------------------------------",
                                        "SaleType       Sale Count    Total Sales",
                                        "----------------------------------------",
                                        "Cash                    1         472.80",
                                        "Card                    0           0.00",
                                        "Cheque                  0           0.00",
                                        "Debtor                  0           0.00",
                                        "BankTransfer            0           0.00",
                                        "COD Account             0           0.00",
                                        "Cash Autosales                      0.00",
                                        "Debtor Auto Sales                   0.00",
                                        "----------------------------------------",
                                        "Totals Sales                      472.80"}));
}

}  // namespace
}  // namespace qem::till::shift::close
