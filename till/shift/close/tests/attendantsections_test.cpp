// The attendant sections and the posting of the auto sales: the analyses' formats and file tests,
// the clock-in lines, and the auto-sale lines that the fuel total counts, all or none.

#include "common/settings/qemposini.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/attendantsections.h"
#include "till/shift/close/sectionlookups.h"
#include "till/shift/close/sectiontable.h"
#include "till/shift/close/tests/sectiontest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qem::till::shift::close {
namespace {

using namespace testing;  // the sections' frame and lines
using qem::testing::demo::appendRows;
using qem::testing::demo::DemoRow;
using qem::testing::demo::money;

// The three rows are chosen so that each analysis leaves out different attendants. JOHN has sales,
// cars and litres, MARY-ANNE has cars and litres but no sales, and PETER has nothing and must
// appear in no analysis.
class AttendantSections : public testing::ReportSectionTest {
protected:
    AttendantSections()
    {
        tables::CreateAttendant();
        // The car count goes through money() like the sales, although the report prints it as a
        // whole number; only the litres are a plain double.
        const auto attendant = [](int number, const char* name, const char* sales, const char* cars, double litres) {
            return DemoRow{{field::Attend::AttendantNo, number}, {field::Attend::AttendantName, name},
                           {field::Attend::SaleTotal, money(sales)}, {field::Attend::CarTotal, money(cars)},
                           {field::Attend::LiterTotal, litres}};
        };
        appendRows("PermData", "Attend",
                   {attendant(1, "JOHN", "12345.67", "7", 1234.5), attendant(2, "MARY-ANNE", "0", "3", 40),
                    attendant(3, "PETER", "0", "0", 0)});
    }
};

// An attendant is listed only when the figure of that analysis is not zero, so MARY-ANNE is
// missing from the sales but present in the other two. The totals are the listed rows added up: 7
// + 3 = 10 cars and 1234.5 + 40 = 1274.5 litres. Sales print with thousands separators and two
// decimals, litres without separators and with only the decimals they need.
TEST_F(AttendantSections, AnalysesListTheAttendantsWithAValueInTheirOwnFormat)
{
    const struct {
        void (*writer)(ShiftCloseRun&);
        const char* title;
        const char* head;
        Lines rows;
    } cases[] = {
        {WriteAttendantSales, "ATTENDANT ANALISIS - TOTAL SALES", "Number   Name                     Totals",
         {"1        JOHN                  12,345.67", Dashes, "Total                          12,345.67"}},
        {WriteAttendantCarCount, "ATTENDANT ANALISIS - CAR COUNT", "Number   Name                     Served",
         {"1        JOHN                          7", "2        MARY-ANNE                     3", Dashes,
          "Total                                 10"}},
        {WriteAttendantLiters, "ATTENDANT ANALISIS - LITERS COUNT", "Number   Name                     Liters",
         {"1        JOHN                     1234.5", "2        MARY-ANNE                    40", Dashes,
          "Total                             1274.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The whole report is compared, so each case has to start from an empty one or the lines
        // of the previous analysis would be in front.
        run.report = {};
        c.writer(run);
        EXPECT_EQ(run.report.lines(), (frame(c.title, {c.head}) + c.rows));
    }
    // Nothing is logged on a good run; the messages about the attendant file belong to the
    // CheckAttFile setting, which the next test switches on.
    EXPECT_TRUE(errors.empty());
}

// The file tests only log. An analysis is written whatever they return, and the messages around it
// name the analysis by its own wording.
TEST_F(AttendantSections, TheAttendantFileIsTestedBeforeAndAfterEachAnalysisWhenAsked)
{
    till.CheckAttFile = true;
    // One result for the test before the analysis and one for the test after it, used up in that
    // order. The vector must hold as many results as the writer makes calls, because front() on an
    // empty vector is undefined.
    std::vector<bool> outcomes{true, false};
    run.testAttendFile = [&] {
        const bool passed = outcomes.front();
        outcomes.erase(outcomes.begin());
        return passed;
    };
    WriteAttendantSales(run);
    // The failed after-test keeps its own wording.
    EXPECT_EQ(errors, (std::vector<std::string>{"Test Att file Before TOTAL SALE", "Test Att file Before TOTAL SALE Passed",
                                                "Test Att file After TOTAL SALE",
                                                "Test Att After Before TOTAL SALE Failed"}));

    errors.clear();
    // The lambda holds the vector by reference, so assigning to it scripts the second writer
    // without installing the hook again. This time the test before the analysis is the one that
    // fails.
    outcomes = {false, true};
    tables::CreateAttendant();  // empty
    run.report = {};
    WriteAttendantLiters(run);
    EXPECT_EQ(errors, (std::vector<std::string>{"Test Att file Before LITERS COUNT", "Test Att file Before LITERS COUNT Failed",
                                                "Test Att file After LITERS COUNT",
                                                "Test Att file After LITERS COUNT Passed"}));
    // Despite the failed test the section is complete. An empty table still gives the frame, the
    // closing dashes and a total of 0.
    EXPECT_EQ(run.report.lines(), (frame("ATTENDANT ANALISIS - LITERS COUNT", {"Number   Name                     Liters"}) +
                                   Lines{Dashes, "Total                                  0"}));
}

// The gate of an analysis needs both its setting and the right till name. The comparison is exact
// to the space: "FC  1 - A" with two spaces opens the gates, the same name with one space does
// not.
TEST_F(AttendantSections, TheAnalysesAreWrittenOnlyOnTheMainForecourtTill)
{
    // All three settings are switched on first, so the till name is the only thing that can change
    // the gates between the calls below.
    for (const auto key : {&settings::qempos::Shift::Attendants, &settings::qempos::Shift::Attendants1,
                           &settings::qempos::Shift::Attendants2})
        core::tillSettingsFile().write(*key, true);
    // Gates and section table run in parallel: entry i of one belongs to entry i of the other. The
    // analyses are picked out by the start of their failure line, so rewording that line in the
    // section table would leave this list empty and fail the test.
    const auto analysesOn = [&](const char* tillName) {
        till.TillId = tillName;
        const std::vector<bool> gates = readSectionGates(till);
        std::vector<bool> on;
        for (std::size_t i = 0; i < gates.size(); ++i)
            if (sectionTable()[i].failureLine.starts_with("Unable to write attandants sales"))
                on.push_back(gates[i]);
        return on;
    };
    EXPECT_EQ(analysesOn("FC  1 - A"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(analysesOn("POS 3 - E"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(analysesOn("FC 1 - A"), (std::vector<bool>{false, false, false}));
}

// JOHN is logged in and shows his clock-in, even though his row also holds a clock-out. PETER has
// no LoggedIn value, which counts as logged out. MARY-ANNE SMITH is cut to the twelve characters
// of the name column.
TEST_F(AttendantSections, ClockInsShowTheClockInWhileLoggedInAndTheClockOutOtherwise)
{
    namespace f = field::AttLog;
    tables::CreateAttLogTemp();
    appendRows("TempData", "AttLog",
               {{{f::Attendant, "JOHN"}, {f::LoggedIn, true}, {f::DateIn, "2024/01/01"}, {f::TimeIn, "06:00:00 AM"},
                 {f::DateOut, "2024/01/01"}, {f::TimeOut, "02:00:00 PM"}},
                {{f::Attendant, "MARY-ANNE SMITH"}, {f::LoggedIn, false}, {f::DateIn, "2024/01/01"},
                 {f::TimeIn, "07:00:00 AM"}, {f::DateOut, "2024/01/01"}, {f::TimeOut, "03:00:00 PM"}},
                {{f::Attendant, "PETER"}, {f::DateOut, "2024/01/02"}, {f::TimeOut, "01:30:00 AM"}}});
    WriteClockInActivity(run);
    EXPECT_EQ(run.report.lines(), (frame("ATTENDANT Clock-In Activity Report", {"Name          Date        Time    Status"}) +
                                   Lines{"JOHN          2024/01/01 06:00:00 AM In",
                                         "MARY-ANNE SM  2024/01/01 03:00:00 PM Out",
                                         "PETER         2024/01/02 01:30:00 AM Out", Dashes}));
}

// The sale file starts with one fuel sale of 300 and one shop sale of 25, so the fuel total is 300
// before any posting and would show 325 if shop sales slipped into it.
class AutoSalePosting : public testing::ReportSectionTest {
protected:
    AutoSalePosting()
    {
        tables::CreateSaleMast();
        tables::CreateAutoSale();
        core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, std::string("1207"));
        // These two lines carry no invoice number, which is how saleMastLines tells them from
        // posted ones.
        appendRows("TempData", "SaleMast",
                   {{{field::SaleMast::FuelSale, true}, {field::SaleMast::TotalCur, money("300")}},
                    {{field::SaleMast::FuelSale, false}, {field::SaleMast::TotalCur, money("25")}}});
    }

    // Kept out of the constructor so that a test can also run with an empty auto-sale table. The
    // three totals add up to 300.
    static void addAutoSales()
    {
        namespace a = field::Autosale;
        const auto sale = [](int pump, const char* grade, const char* total) {
            // Only the first total equals unit cost times quantity (20 x 5 = 100). The other two,
            // 150 and 50, differ from it, so a posting that recalculated the amount instead of
            // copying the total would be noticed.
            return DemoRow{{a::DATE, db::Value::date(std::chrono::year{2024} / 1 / 1)},
                           {a::TIME, db::Value::time(std::chrono::hours{14} + std::chrono::minutes{5})},
                           {a::Attendant, "JOHN"},
                           {a::Cashier, "SUE"},
                           {a::Pump, pump},
                           {a::Hose, 1},
                           {a::FuelType, grade},
                           {a::UnitCost, money("20")},
                           {a::Quantity, 5.0},
                           {a::TotalCurr, money(total)},
                           {a::SaleType, "Auto"}};
        };
        appendRows("TempData", "Autosale",
                   {sale(1, "UNLEADED 95", "100"), sale(2, "DIESEL 50PPM", "150"), sale(1, "UNLEADED 95", "50")});
    }

    static std::vector<std::vector<std::string>> saleMastLines()
    {
        namespace s = field::SaleMast;
        std::vector<std::vector<std::string>> lines;
        db::Table sales("TempData", "SaleMast");
        sales.open();
        for (sales.first(); !sales.eof(); sales.next()) {
            if (sales.fieldByName(s::Invoice).asString().empty())
                continue;  // the fixture's own lines
            // Money is compared in its raw units, ten thousand to one currency unit, so a total of
            // 100 reads "1000000".
            lines.push_back({sales.fieldByName(s::Invoice).asString(), sales.fieldByName(s::Description).asString(),
                             sales.fieldByName(s::Time).asString(), sales.fieldByName(s::Attendant).asString(),
                             std::to_string(sales.fieldByName(s::Pump).asInteger()),
                             std::to_string(sales.fieldByName(s::VAT).asMoney().units),
                             std::to_string(sales.fieldByName(s::TotalCur).asMoney().units),
                             sales.fieldByName(s::FuelSale).asBoolean() ? "fuel" : "shop",
                             sales.fieldByName(s::SaleType).asString()});
        }
        return lines;
    }

    // Goes through the same sum the close uses for its fuel total, so the tests check that posted
    // lines are really counted and not just stored.
    static text::Currency fuelSales()
    {
        text::Currency total{};
        SumFuelSales(total);
        return total;
    }
};

TEST_F(AutoSalePosting, EachAutoSaleBecomesAFuelLineWithoutVatUnderTheNextInvoice)
{
    addAutoSales();
    PostAutoSalesToSaleMast(run);
    using Line = std::vector<std::string>;
    // The three sales share invoice 1207, and two sales on pump 1 stay two lines instead of being
    // merged. The time 14:05 is stored as twelve-hour text.
    EXPECT_EQ(saleMastLines(), (std::vector<Line>{
                                   {"1207", "UNLEADED 95", "02:05:00 PM", "JOHN", "1", "0", "1000000", "fuel", "Auto"},
                                   {"1207", "DIESEL 50PPM", "02:05:00 PM", "JOHN", "2", "0", "1500000", "fuel", "Auto"},
                                   {"1207", "UNLEADED 95", "02:05:00 PM", "JOHN", "1", "0", "500000", "fuel", "Auto"},
                               }));
    // The 300 already in the file plus 100 + 150 + 50 posted.
    EXPECT_EQ(fuelSales(), text::Currency::fromUnits(600));
    EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Main::InvoiceNumber), "1207");  // not advanced
}

TEST_F(AutoSalePosting, NoAutoSalesPostNothing)
{
    PostAutoSalesToSaleMast(run);
    EXPECT_TRUE(saleMastLines().empty());
    EXPECT_EQ(fuelSales(), text::Currency::fromUnits(300));
}

// Posting is all or nothing: a part of the auto sales left behind would raise the fuel total by an
// amount that matches nothing.
TEST_F(AutoSalePosting, APostingThatFailsHalfWayTakesBackItsLines)
{
    addAutoSales();
    int posted = 0;
    // The checkpoint is reached once for each auto sale, so throwing at the third of three stops
    // the posting when earlier sales have already been handled.
    run.checkpoint = [&](std::string_view step) {
        if (step == "post an auto sale" && ++posted == 3)
            throw std::runtime_error("disk full");
    };
    // Unlike a guarded report section, the posting passes its failure on to the caller after
    // taking its lines back.
    EXPECT_THROW(PostAutoSalesToSaleMast(run), std::runtime_error);
    EXPECT_TRUE(saleMastLines().empty());
    // Back at 300, so the fuel sale that was there before the posting has survived the undo.
    EXPECT_EQ(fuelSales(), text::Currency::fromUnits(300));
}

}  // namespace
}  // namespace qem::till::shift::close
