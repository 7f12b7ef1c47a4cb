// The fuel, totaliser and tank sections, line for line, over small fixtures worked out by hand
// from the report's rules: a 40-column frame, names cut to their column, figures never cut.

#include "common/settings/gaugewatchini.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "testing/station/tempstation.h"
#include "till/shift/close/fuelsections.h"
#include "till/shift/close/tests/sectiontest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::shift::close {
namespace {

using namespace testing;  // the sections' frame and lines
using qem::testing::demo::DemoRow;
using qem::testing::demo::editRow;
using qem::testing::demo::money;

// Each test fills in the rows it needs, runs one or more writers and compares the report, then
// looks at the tables again, because several of these sections also clear or roll forward the
// figures they have printed.
class FuelSections : public testing::ReportSectionTest {
protected:
    FuelSections()
    {
        tables::CreateGrade();
        tables::CreatePumpConfig();
        tables::CreateTotalisers();
        tables::CreateTankConfig();
    }

    // Edits a row that the table creation has already put there, so fields a test does not name
    // keep their initial values.
    static void set(std::string_view table, int key, const DemoRow& row) { editRow("ConfigData", table, key, row); }

    // Opens a cursor of its own for every read, so it sees what the section has posted to the
    // table and not a row buffered earlier.
    static db::Value valueOf(std::string_view table, int key, db::FieldName name)
    {
        db::Table cursor("ConfigData", table);
        cursor.open();
        EXPECT_TRUE(cursor.findKey({key}));
        return cursor.fieldByName(name).value();
    }

    static double number(std::string_view table, int key, db::FieldName name)
    {
        return valueOf(table, key, name).asFloat();
    }
};

// The name column holds twelve characters, so "POWER DIESEL LONG" loses its last word. The price
// column holds five; "100.00" needs six and pushes the rest of its line one place to the right, to
// 41 columns. The totals leave out the grade without a name: 1,234.5 + 0.5 litres and 27,763.91 +
// 50.00 in money.
TEST_F(FuelSections, GradesWithANameAreListedAndClearedAndAWidePriceGrowsItsLine)
{
    set("Grade", 1, {{field::Grade::GradeName, "UNLEADED 95"}, {field::Grade::Price1, money("22.49")}, {field::Grade::TotalLit, 1234.5},
                     {field::Grade::TotalCurr, money("27763.91")}});
    set("Grade", 2, {{field::Grade::GradeName, ""}, {field::Grade::TotalLit, 10.0}, {field::Grade::TotalCurr, money("100")}});
    set("Grade", 3, {{field::Grade::GradeName, "POWER DIESEL LONG"}, {field::Grade::Price1, money("100.00")}, {field::Grade::TotalLit, 0.5},
                     {field::Grade::TotalCurr, money("50")}});

    WriteGradeTotals(run);

    EXPECT_EQ(run.report.lines(), (frame("TOTAL LITERS & MONEY PER GRADE", {"Grade        PPL      Liters  Money/Sold"}) +
                                      Lines{
                                          "UNLEADED 95 22.49   1,234.50   27,763.91",
                                          "POWER DIESEL100.00       0.50       50.00",
                                          Dashes,
                                          "Totals             1,235.000   27,813.91",
                                      }));
    // Printing and clearing go together: a listed grade starts the next shift at zero, so running
    // the section twice would give zeros the second time.
    EXPECT_EQ(number("Grade", 1, field::Grade::TotalLit), 0);
    EXPECT_EQ(valueOf("Grade", 3, field::Grade::TotalCurr).asMoney().units, 0);
    EXPECT_EQ(number("Grade", 2, field::Grade::TotalLit), 10) << "a grade without a name keeps its totals";
}

// Every hose that NumberHose counts gets a line, even with nothing sold, as pump 2 shows. The
// totals cover the listed hoses only: 100.5 + 12.345 = 112.845 litres and 2,260.25 + 273.19 =
// 2,533.44.
TEST_F(FuelSections, PumpsUpToPumpCountAreListedHoseByHoseAndCleared)
{
    // Pump 4 has sales of its own but lies outside this count, so its 5 litres must show up
    // neither in the lines nor in the totals.
    till.PumpCount = 3;
    set("PumpConf", 1, {{field::PumpConf::NumberHose, 2}, {field::PumpConf::TotalLit1, 100.5}, {field::PumpConf::TotalCurr1, money("2260.25")},
                        {field::PumpConf::TotalLit2, 12.345}, {field::PumpConf::TotalCurr2, money("273.19")}});
    set("PumpConf", 2, {{field::PumpConf::NumberHose, 1}});
    set("PumpConf", 3, {{field::PumpConf::NumberHose, 0}, {field::PumpConf::TotalLit1, 7.0}});
    set("PumpConf", 4, {{field::PumpConf::NumberHose, 1}, {field::PumpConf::TotalLit1, 5.0}, {field::PumpConf::TotalCurr1, money("112.45")}});

    WritePumpTotals(run);

    EXPECT_EQ(run.report.lines(), (frame("TOTAL LITERS & MONEY PER PUMP", {" Pump Hose        Liters      Money/Sold"}) +
                                      Lines{
                                          " 1   1           100.500        2,260.25",
                                          " 1   2            12.345          273.19",
                                          " 2   1             0.000            0.00",
                                          Dashes,
                                          "Totals           112.845        2,533.44",
                                      }));
    EXPECT_EQ(number("PumpConf", 1, field::PumpConf::TotalLit2), 0);
    EXPECT_EQ(number("PumpConf", 3, field::PumpConf::TotalLit1), 7) << "a pump without hoses lists and clears nothing";
    EXPECT_EQ(number("PumpConf", 4, field::PumpConf::TotalLit1), 5) << "a pump beyond PumpCount waits for the next close";
}

// Hose 1 is listed when its litres are not zero, hoses 2 to 4 when their litres field holds any
// value, a zero included. NumberHose plays no part: pump 1 has two hoses configured and still
// lists hoses 3 and 4. Hose 1 prints its litres with two decimals, the others with three.
TEST_F(FuelSections, AutoSalesListHoseOneWithLitresAndOtherHosesWithAnyValue)
{
    // Null is what keeps hoses 2 to 4 out of the list, so it is set for every pump first; a zero
    // left in these fields would add a line for each of them.
    for (int pump = 1; pump <= 32; ++pump)
        set("PumpConf", pump, {{field::PumpConf::ATotalLit2, nullptr}, {field::PumpConf::ATotalLit3, nullptr}, {field::PumpConf::ATotalLit4, nullptr}});
    till.PumpCount = 1;  // the section goes over every pump
    set("PumpConf", 1, {{field::PumpConf::NumberHose, 2}, {field::PumpConf::ATotalLit1, 0.0}, {field::PumpConf::ATotalCurr1, money("9")}, {field::PumpConf::ATotalLit3, 0.0},
                        {field::PumpConf::ATotalLit4, 12.5}, {field::PumpConf::ATotalCurr4, money("281.13")}});
    set("PumpConf", 2, {{field::PumpConf::ATotalLit1, 3.25}, {field::PumpConf::ATotalCurr1, money("73.09")}});

    WriteAutoSalePumpTotals(run);

    // The 9.00 on pump 1's hose 1 is in no line and in no total: 12.5 + 3.25 = 15.750 litres and
    // 281.13 + 73.09 = 354.22.
    EXPECT_EQ(run.report.lines(), (frame("TOTAL LITERS & MONEY AUTOSALES PER PUMP", {" Pump Hose        Liters          R/Sold"}) +
                  Lines{
                      " 1   3             0.000            0.00",
                      " 1   4            12.500          281.13",
                      " 2   1              3.25           73.09",
                      Dashes,
                      "Totals            15.750          354.22",
                  }));
    EXPECT_EQ(valueOf("PumpConf", 1, field::PumpConf::ATotalCurr1).asMoney().units, money("9").asMoney().units)
        << "hose 1 without litres is neither listed nor cleared";
    EXPECT_EQ(number("PumpConf", 1, field::PumpConf::ATotalLit4), 0);
}

// Sold litres are closing minus opening: 1,250.2 - 1,000.0 = 250.2 for pump 1. Pump 2's reading
// fell from 500.0 to 480.0, and its -20.0 is printed and summed as it is, which gives 230.2. A
// hose without readings still has its line of zeros.
TEST_F(FuelSections, MechanicalTotalisersRollTheClosingReadingForwardAndSumWhatFellBack)
{
    till.PumpCount = 2;
    set("PumpConf", 1, {{field::PumpConf::NumberHose, 1}});
    set("PumpConf", 2, {{field::PumpConf::NumberHose, 2}});
    set("Totalise", 1, {{field::Totalise::OpMTote1, 1000.0}, {field::Totalise::MTote1, 1250.2}});
    set("Totalise", 2, {{field::Totalise::OpMTote1, 500.0}, {field::Totalise::MTote1, 480.0}});

    WriteMechanicalTotalisers(run);

    EXPECT_EQ(run.report.lines(), (frame("TOTALISERS PER LITRE MECHANICAL", {"P  H     Open       Close      L/SOLD   "}) +
                                      Lines{
                                          "1   1     1,000.0     1,250.2      250.2",
                                          "2   1       500.0       480.0      -20.0",
                                          "2   2         0.0         0.0        0.0",
                                          Dashes,
                                          "Totals                             230.2",
                                      }));
    // The closing reading becomes the next shift's opening one, also for the hose that fell back;
    // otherwise the same litres would be counted again at the next close.
    EXPECT_EQ(number("Totalise", 1, field::Totalise::OpMTote1), 1250.2);
    EXPECT_EQ(number("Totalise", 2, field::Totalise::OpMTote1), 480.0);
}

// Each hose prints the litres and money the till expects above those read from the pump. The
// closing list takes the hoses whose reading is ahead of the till: hose 2 / 2 with 310 - 300 =
// 10.0 litres is in it, while the half litre on 2 / 1 is too little to be listed.
TEST_F(FuelSections, ElectronicTotalisersListStandaloneLitresOfReadHosesOnly)
{
    till.PumpCount = 3;
    set("PumpConf", 1, {{field::PumpConf::NumberHose, 1}});
    set("PumpConf", 2, {{field::PumpConf::NumberHose, 2}});
    set("PumpConf", 3, {{field::PumpConf::NumberHose, 1}});
    set("Totalise", 1, {{field::Totalise::AddEToteL1, 5000.0}, {field::Totalise::AddEToteC1, money("112450")}, {field::Totalise::CloseEToteL1, 5000.0},
                        {field::Totalise::CloseEToteC1, money("112450")}});
    set("Totalise", 2, {{field::Totalise::AddEToteL1, 2000.0}, {field::Totalise::AddEToteC1, money("44980")}, {field::Totalise::CloseEToteL1, 2000.5},
                        {field::Totalise::CloseEToteC1, money("44991.25")}, {field::Totalise::AddEToteL2, 300.0}, {field::Totalise::AddEToteC2, money("6639")},
                        {field::Totalise::CloseEToteL2, 310.0}, {field::Totalise::CloseEToteC2, money("6860.3")}});
    set("Totalise", 3, {{field::Totalise::AddEToteL1, 700.0}, {field::Totalise::AddEToteC1, money("15743")}, {field::Totalise::CloseEToteL1, 650.0},
                        {field::Totalise::CloseEToteC1, money("14618.5")}});
    // Pump 3 is deliberately not marked. Its row still holds a closing figure of 650, but without
    // the mark that figure is not from this close, so the section prints "Not read" and does not
    // compare it.
    run.readings.markRead(1, 1);
    run.readings.markRead(2, 1);
    run.readings.markRead(2, 2);

    WriteElectronicTotalisers(run);

    EXPECT_EQ(run.report.lines(), (frame("ELECTRONIC TOTALISERS", {"Pump   Theoretical      L/Close  R/Close",
                                                                  "P  H   Actual           L/Close  R/Close"}) +
                                      Lines{
                                          "1  1          5,000.0         112,450.00",
                                          "              5,000.0         112,450.00",
                                          "2  1          2,000.0          44,980.00",
                                          "              2,000.5          44,991.25",
                                          "2  2            300.0           6,639.00",
                                          "                310.0           6,860.30",
                                          "3  1            700.0          15,743.00",
                                          "             Not read",
                                          Dashes,
                                          "Standalone Liters  ",
                                          "Pump / Hose  : 2 / 2    10.0",
                                      }));
    // A hose that was read takes its reading over as the new running figure, in litres and in
    // money, so the 10 standalone litres are reported once and not at every later close.
    EXPECT_EQ(number("Totalise", 2, field::Totalise::AddEToteL2), 310.0);
    EXPECT_EQ(valueOf("Totalise", 2, field::Totalise::AddEToteC2).asMoney().units, money("6860.3").asMoney().units);
    EXPECT_EQ(number("Totalise", 3, field::Totalise::AddEToteL1), 700.0) << "a hose not read keeps the till's running litres";
    EXPECT_EQ(valueOf("Totalise", 3, field::Totalise::AddEToteC1).asMoney().units, money("15743").asMoney().units);
}

// The grade line grows to 42 columns to hold 12,345,678.90 whole, while the wider totaliser
// columns take even 123,456,789.01 within 40. The litres of the hose agree, so the large gap in
// money alone lists nothing under the standalone litres.
TEST_F(FuelSections, MoneyIsPrintedWithEveryDigitAsLargeTotalisersReachIt)
{
    till.PumpCount = 1;
    set("Grade", 1, {{field::Grade::GradeName, "UNLEADED 95"}, {field::Grade::Price1, money("22.49")},
                     {field::Grade::TotalLit, 1000.0}, {field::Grade::TotalCurr, money("12345678.90")}});
    set("PumpConf", 1, {{field::PumpConf::NumberHose, 1}});
    set("Totalise", 1, {{field::Totalise::AddEToteL1, 550000.0},
                        {field::Totalise::AddEToteC1, money("12345678.90")},
                        {field::Totalise::CloseEToteL1, 550000.0},
                        {field::Totalise::CloseEToteC1, money("123456789.01")}});
    run.readings.markRead(1, 1);

    WriteGradeTotals(run);
    WriteElectronicTotalisers(run);

    // Both sections write to the same report, so the expected lines are the two blocks one after
    // the other.
    const Lines grades = frame("TOTAL LITERS & MONEY PER GRADE", {"Grade        PPL      Liters  Money/Sold"});
    EXPECT_EQ(run.report.lines(), (grades +
                                   Lines{
                                       "UNLEADED 95 22.49   1,000.00 12,345,678.90",
                                       Dashes,
                                       "Totals             1,000.000 12,345,678.90",
                                   } +
                                   frame("ELECTRONIC TOTALISERS", {"Pump   Theoretical      L/Close  R/Close",
                                                                   "P  H   Actual           L/Close  R/Close"}) +
                                   Lines{
                                       "1  1        550,000.0      12,345,678.90",
                                       "            550,000.0     123,456,789.01",
                                       Dashes,
                                       "Standalone Liters  ",
                                   }));
}

// With the row of pump 1 gone, a row's position in the table no longer matches its pump number.
// The standalone line must take its number from the pump and not from the position: 125 - 100 =
// 25.0 litres on pump 2.
TEST_F(FuelSections, StandaloneLitresAreListedUnderTheirPumpWhenRowsAreMissing)
{
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    ASSERT_TRUE(totalise.findKey({1}));
    totalise.deleteRecord();
    // The cursor is closed before the section opens the same table for itself.
    totalise.close();
    till.PumpCount = 2;
    set("PumpConf", 2, {{field::PumpConf::NumberHose, 1}});
    set("Totalise", 2, {{field::Totalise::AddEToteL1, 100.0}, {field::Totalise::CloseEToteL1, 125.0}});
    run.readings.markRead(2, 1);
    // Pump 3 lies beyond PumpCount. Marking it as read as well means that a mix-up between
    // neighbouring rows is not hidden behind a "Not read" line.
    run.readings.markRead(3, 1);

    WriteElectronicTotalisers(run);

    // Has to stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(run.report.lines().empty());
    EXPECT_EQ(run.report.lines().back(), "Pump / Hose  : 2 / 1    25.0");
}

// Litres sold are opening minus closing plus drops: 19,000 - 18,000 + 500 = 1,500 for tank 1. Tank
// 3 ends higher than it began without a drop, so it shows -200, and the total is 1,300. Tank 2 has
// a level of zero and gets no line.
TEST_F(FuelSections, TanksWithALevelAreRolledForwardAndTanksAtZeroAreLeftAlone)
{
    set("TankConf", 1, {{field::TankConf::Level, 18000.0}, {field::TankConf::OpLevel, 19000.0}, {field::TankConf::FuelDrops, 500.0}});
    set("TankConf", 2, {{field::TankConf::Level, 0.0}, {field::TankConf::OpLevel, 5.0}, {field::TankConf::FuelDrops, 3.0}});
    set("TankConf", 3, {{field::TankConf::Level, 9000.0}, {field::TankConf::OpLevel, 8800.0}, {field::TankConf::FuelDrops, 0.0}});

    WriteTankInventory(run);

    EXPECT_EQ(run.report.lines(), (frame("THEORETICAL TANK INVENTORY", {"Tank Opening    Closing   Drops   L/Sold"}) +
                                      Lines{
                                          " 1    19,000     18,000     500    1,500",
                                          " 3     8,800      9,000       0     -200",
                                          Dashes,
                                          "Totals                             1,300",
                                      }));
    // The level becomes the next opening level and the drops return to zero. Both must change
    // together, because a drop left in place would count as sold again at the next close.
    EXPECT_EQ(number("TankConf", 1, field::TankConf::OpLevel), 18000.0);
    EXPECT_EQ(number("TankConf", 1, field::TankConf::FuelDrops), 0.0);
    EXPECT_EQ(number("TankConf", 2, field::TankConf::OpLevel), 5.0);
    EXPECT_EQ(number("TankConf", 2, field::TankConf::FuelDrops), 3.0);
}

// Tank 2 has text where a number belongs and lacks its other keys; both cases give 0, and the tank
// keeps its line. This section ends with the dashes and has no totals.
TEST_F(FuelSections, GaugeReadingsThatAreMissingOrNoNumberReadAsZero)
{
    station.writeFile("QemGaugeWatch.ini", "[Tank1]\r\nGross=17995\r\nGross_mm=1520\r\nNet=17800\r\nWater_Vol=12\r\n"
                                           "[Tank2]\r\nGross=abc\r\n");
    till.TankCount = 2;

    WriteGaugeTankInventory(run);

    EXPECT_EQ(run.report.lines(), (frame("ELECTRONIC TANK INVENTORY", {"Tank Gross/V  Gross/mm   Net/V   Water/V"}) +
                                      Lines{
                                          " 1    17,995      1,520  17,800       12",
                                          " 2         0          0       0        0",
                                          Dashes,
                                      }));
}

// The line count follows TankCount, but readings are taken for tanks 1 to 12 only. The 800 in the
// file for tank 13 is therefore ignored, and its line shows zeros.
TEST_F(FuelSections, TanksBeyondTheGaugesTwelveReadAsZero)
{
    station.writeFile(settings::GaugeWatchIni::path, "[Tank12]\r\nGross=900\r\n[Tank13]\r\nGross=800\r\n");
    till.TankCount = 13;

    WriteGaugeTankInventory(run);

    const Lines lines = run.report.lines();
    // Guards the indexing from the end below: with fewer than three lines, size() - 3 would wrap
    // round to a huge unsigned index.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], " 12      900          0       0        0");
    EXPECT_EQ(lines[lines.size() - 2], " 13        0          0       0        0");
    EXPECT_EQ(lines.back(), Dashes);
}

// The frame and the closing lines do not depend on any row being there. The gauge section closes
// with dashes alone, the mechanical one also with a total of 0.0.
TEST_F(FuelSections, WithoutTanksOrPumpsTheSectionsWriteTheirFrameAndClosingLines)
{
    till.TankCount = 0;
    WriteGaugeTankInventory(run);
    WriteMechanicalTotalisers(run);
    EXPECT_EQ(run.report.lines(), (frame("ELECTRONIC TANK INVENTORY", {"Tank Gross/V  Gross/mm   Net/V   Water/V"}) + Lines{Dashes} +
                  frame("TOTALISERS PER LITRE MECHANICAL", {"P  H     Open       Close      L/SOLD   "}) +
                  Lines{Dashes, "Totals                               0.0"}));
}

// Nine digits do not fit the precision of eight, so 123456789 is rounded to 1.2345679E8. That text
// is eleven characters wide and fills the litres column completely, which is why it touches the
// price of 0.00 in front of it.
TEST_F(FuelSections, LitresBeyondTheEightDigitPrecisionPrintInScientificNotation)
{
    set("Grade", 1, {{field::Grade::GradeName, "DIESEL"}, {field::Grade::TotalLit, 123456789.0}});
    WriteGradeTotals(run);
    // Index 7 is the grade's own line, the first one after the seven lines of the frame.
    ASSERT_GE(run.report.lines().size(), 8U);
    EXPECT_EQ(run.report.lines()[7], "DIESEL       0.001.2345679E8        0.00");
}

// One section's failure stays inside that section: the next writer runs as usual, and neither of
// the two failures reaches the caller.
TEST_F(FuelSections, AFailingSectionKeepsItsLinesAndResetsAndLogsWhereItsRulesSay)
{
    till.PumpCount = 2;
    set("PumpConf", 1, {{field::PumpConf::NumberHose, 1}, {field::PumpConf::TotalLit1, 4.0}});
    // Only the two totaliser sections read this table. The pump totals come from PumpConf and must
    // still print and clear as on a normal close.
    db::Database::fromAlias("ConfigData").deleteTable("Totalise");

    WritePumpTotals(run);
    WriteMechanicalTotalisers(run);
    WriteElectronicTotalisers(run);

    // One message for each failed section, in the order they ran; the wording is the logged one,
    // which differs from the report title for the first of them.
    EXPECT_EQ(errors, (std::vector<std::string>{"Problem with TOTALISERS PER LITRE MECANICAL",
                                                "Problem with ELECTRONIC TOTALISERS"}));
    EXPECT_EQ(number("PumpConf", 1, field::PumpConf::TotalLit1), 0) << "the pump section itself ran";
    const Lines& lines = run.report.lines();
    ASSERT_GE(lines.size(), 2U);
    // The report ends with the heading and dashes of the electronic section, without rows,
    // "Standalone Liters" or any sign of the failure. What was written before the failure stays in
    // the report.
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"P  H   Actual           L/Close  R/Close", Dashes}))
        << "a failure ends the section after its frame";
}

}  // namespace
}  // namespace qem::till::shift::close
