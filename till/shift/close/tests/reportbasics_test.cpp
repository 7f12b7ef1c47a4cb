// The report's header, the file check's litres per hose, and the two look-ups the sections share.

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "testing/station/tempstation.h"
#include "till/shift/close/filehosetotals.h"
#include "till/shift/close/reportheader.h"
#include "till/shift/close/sectionlookups.h"

#include <gtest/gtest.h>

namespace qem::till::shift::close {
namespace {

using Lines = std::vector<std::string>;
using qem::testing::demo::appendRows;
using qem::testing::demo::DemoRow;
using qem::testing::demo::money;

const std::string HeaderDashes(40, '-');

// Members are built in the order declared, so till and screen stand before the run that is given
// them. The run already exists when the constructor's body starts, which is why the till's number
// and company are set through run.settings.
class ReportBasics : public qem::testing::station::StationTest {
protected:
    ReportBasics()
    {
        tables::CreateTillDataFolders();
        tables::CreateLogin();
        tables::CreateSaleMast();
        tables::CreatePumpConfig();
        tables::CreateTotalisers();
        run.settings.TillNumber = "POS 3 - E";
        run.settings.CompanyName = "Corner Fuel";
    }

    // Pump and hose are taken as database values rather than ints so that a test can pass nullptr
    // for a line that names neither.
    static DemoRow saleLine(db::Value pump, db::Value hose, double litres)
    {
        namespace f = field::SaleMast;
        return {{f::Pump, std::move(pump)}, {f::Hose, std::move(hose)}, {f::Quantity, litres}};
    }

    // Opens the table afresh on each call, so it reads what AddFileHoseTotals stored. The key
    // check is an EXPECT because gtest's fatal ASSERT cannot be used in a function that returns a
    // value.
    static double fileHose(int pump, db::FieldName field)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        EXPECT_TRUE(totalise.findKey({pump}));
        return totalise.fieldByName(field).asFloat();
    }

    core::settings::TillSettings till;
    NoCloseScreen screen;
    ShiftCloseRun run{41, {}, till, screen, {}};
};

TEST_F(ReportBasics, TheHeaderNamesTheTillTheShiftTheStationAndEveryLogIn)
{
    namespace f = field::Login;
    appendRows("TempData", "Login",
               {{{f::Username, "JOHN"}, {f::InDate, "2024/01/01"}, {f::InTime, "06:00:00 AM"},
                 {f::OutDate, "2024/01/01"}, {f::OutTime, "10:00:00 AM"}},
                {{f::Username, "MARY"}, {f::InDate, "2024/01/01"}, {f::InTime, "10:05:00 AM"},
                 {f::OutDate, "2024/01/01"}, {f::OutTime, "02:00:00 PM"}}});
    // Start comes from JOHN's log-in, the first, and Stop from MARY's log-out, the last; the gap
    // between 10:00 and 10:05 is not shown there. Each log-in then adds an In line, an Out line
    // and a row of dashes.
    WriteShiftHeader(run);
    EXPECT_EQ(run.report.lines(), (Lines{"  ",
                                         "Unit Name  : POS 3 - E",
                                         "  ",
                                         "SHIFT NUMBER # 41",
                                         "  ",
                                         "Cleared Shift Totals  ",
                                         "  ",
                                         "Corner Fuel",
                                         "  ",
                                         "Start : 2024/01/01   06:00:00 AM",
                                         "Stop  : 2024/01/01   02:00:00 PM",
                                         HeaderDashes,
                                         "In  - JOHN  2024/01/01  06:00:00 AM",
                                         "Out - JOHN  2024/01/01  10:00:00 AM",
                                         HeaderDashes,
                                         "In  - MARY  2024/01/01  10:05:00 AM",
                                         "Out - MARY  2024/01/01  02:00:00 PM",
                                         HeaderDashes}));
}

TEST_F(ReportBasics, AHeaderWithoutLogInsHasEmptyStartAndStop)
{
    WriteShiftHeader(run);
    const Lines& lines = run.report.lines();
    // Nine lines lead up to the blank under the company name, then come Start, Stop and one row of
    // dashes. The size is asserted first because the next line steps back three from the end.
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"Start :    ", "Stop  :    ", HeaderDashes}));
}

TEST_F(ReportBasics, TheFileCheckAddsEachLinesLitresToItsPumpAndHose)
{
    // Pump 3 gets 20 litres on hose 2 and 5 on hose 1. The 7 litres on hoses 0 and 5 must not land
    // on any of its four hoses, and the lines with a null pump or pump 40 must not stop the run.
    appendRows("TempData", "SaleMast",
               {saleLine(3, 2, 20.0), saleLine(3, 1, 5.0), saleLine(3, 0, 7.0), saleLine(3, 5, 7.0),
                saleLine(nullptr, nullptr, 2.0), saleLine(40, 1, 9.0)});
    AddFileHoseTotals(run);
    AddFileHoseTotals(run);  // the next close adds its litres on top
    // Two runs over the same rows give 2 x 20 = 40 and 2 x 5 = 10; a run that overwrote the total
    // would leave 20 and 5.
    EXPECT_EQ(fileHose(3, field::Totalise::FileHose2), 40.0);
    EXPECT_EQ(fileHose(3, field::Totalise::FileHose1), 10.0);
    for (const auto hose : {field::Totalise::FileHose3, field::Totalise::FileHose4})
        EXPECT_EQ(fileHose(3, hose), 0.0);
}

TEST_F(ReportBasics, AHoseCountIsThePumpsOwnOrOneForAPumpWithoutItsRow)
{
    // Three differs from the fallback of one, so the first check can pass only by reading the
    // pump's row.
    qem::testing::demo::editRow("ConfigData", "PumpConf", 2, {{field::PumpConf::NumberHose, 3}});
    EXPECT_EQ(LookUpHoseCount(2), 3);
    EXPECT_EQ(LookUpHoseCount(33), 1);
}

TEST_F(ReportBasics, FuelSalesAddUpTheFuelLinesOfTheShift)
{
    namespace f = field::SaleMast;
    appendRows("TempData", "SaleMast",
               {{{f::FuelSale, true}, {f::TotalCur, money("449.80")}},
                {{f::FuelSale, false}, {f::TotalCur, money("43.70")}},
                {{f::FuelSale, true}, {f::TotalCur, money("-20.00")}}});
    // The sum is added to what the caller brings: 100 + 449.80 - 20.00 = 529.80. The negative fuel
    // line counts, and the 43.70 that is not a fuel sale is left out.
    text::Currency total = text::Currency::fromDouble(100);
    SumFuelSales(total);
    EXPECT_EQ(total, text::Currency::fromDouble(529.80));

    // With the table gone the call must return without throwing. Had it summed the rows again, the
    // total would be 529.80 + 429.80 = 959.60.
    db::Database::fromAlias("TempData").deleteTable("SaleMast");
    SumFuelSales(total);
    EXPECT_EQ(total, text::Currency::fromDouble(529.80)) << "a failure leaves the total as it was";
}

}  // namespace
}  // namespace qem::till::shift::close
