// The reports on shifts and pump sales, from small fixtures.

#include "till/reports/shiftreports.h"

#include "platform/db/table.h"
#include "platform/paths/paths.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"
#include "till/reports/tests/reportstation.h"

#include <filesystem>
#include <map>
#include <utility>

namespace qem::till::reports::testing {
namespace {

namespace gr = field::Grade;
namespace ph = field::PumpHist;
namespace ps = field::PumpSale;

// A row for PumpSale or Autosale. It carries no shift number, because the folder that holds the
// table decides which shift the delivery belongs to.
DemoRow delivery(int pump, const char* time, const char* attendant, double litres, const char* amount)
{
    return {{ps::Pump, pump},
            {ps::TIME, db::Value::time(db::parseTime(time))},
            {ps::Attendant, attendant},
            {ps::Quantity, litres},
            {ps::TotalCurr, money(amount)}};
}

// Adds closed shifts to the station. Their tables lie in a folder per shift that is opened by
// path, so addTo writes to a given database where the inherited add goes by alias.
class ShiftReportsTest : public ReportStationTest {
protected:
    // A closed shift's folder holding its deliveries, as the shift close leaves it.
    static db::Database closedShiftFolder(int shift)
    {
        // Shift 6 gives C:\QemPos\Shifts\6\. The directory is created at the resolved path, while
        // the database is opened with the till's own path.
        const std::string path = "C:\\QemPos\\Shifts\\" + std::to_string(shift) + "\\";
        std::filesystem::create_directories(paths::resolve(path));
        db::Database database = db::Database::fromFolder(path);
        for (const char* table : {"PumpSale", "Autosale"})
            database.createTable(tables::layoutOf(tables::Folder::TempData, table));
        return database;
    }

    static void addTo(const db::Database& folder, std::string_view table, const std::vector<DemoRow>& rows)
    {
        db::Table cursor(folder, table);
        cursor.open();
        for (const DemoRow& row : rows) {
            // Field values belong to the row begun by append and are stored by post, so both calls
            // are needed for each row.
            cursor.append();
            for (const auto& [name, value] : row)
                cursor.fieldByName(name).setValue(value);
            cursor.post();
        }
        cursor.close();
    }
};

// Pump 1 sums shifts 5 and 6: 10.5 + 4.5 = 15 litres and 236.15 + 101.21 = 337.36. Shifts 4 and 7
// lie just outside the range. Pump 3 sold nothing and gets no line, and pump 9 is above the pump
// count of 4, so it is missing from the totals as well.
TEST_F(ShiftReportsTest, LitresPerPumpSumsTheHosesOfTheShiftsInTheRangeBoundsIncluded)
{
    add("History", "PumpHist",
        {fuelHistoryRow(5, "JOHN", 1, 1, 10.5, "236.15"), fuelHistoryRow(6, "JOHN", 1, 1, 4.5, "101.21"),
         fuelHistoryRow(7, "JOHN", 1, 1, 100, "2249.00"), fuelHistoryRow(4, "JOHN", 1, 1, 100, "2249.00"),
         fuelHistoryRow(5, "JOHN", 3, 2, 0, "0"), fuelHistoryRow(5, "JOHN", 9, 1, 7, "157.43")});
    // A hose-3 sale adds hoses 1 to 3 of its pump; the fourth hose's figures are not its own.
    DemoRow hoseThree = fuelHistoryRow(6, "JOHN", 2, 3, 20, "442.60");
    // These 5 litres must appear nowhere: there is no line for hose 4, and the total stays 15 + 20
    // = 35.
    hoseThree.push_back({ph::LHose4, 5.0});
    add("History", "PumpHist", {hoseThree});

    EXPECT_EQ(litresPerPump({5, 6}, 4),
              (domain::printing::ReportLines{"  ", "LITERS & MONEY PER MONTH", "Shift 5 - 6", Rule,
                           "Pump             Liters            Money", Rule, "1  1           15.000           337.36",
                           "2  3           20.000           442.60", Rule, "Totals         35.000           779.96"}));
}

TEST_F(ShiftReportsTest, SalesPerGradeSumsEachGradeOfTheFirstSixAndLeavesOtherGradesOut)
{
    // The names set here have to equal the texts gradeOf returns, since that is how a sale finds
    // its grade.
    qem::testing::demo::editRow("ConfigData", "Grade", 1, {{gr::GradeName, "UNLEADED 95"}});
    qem::testing::demo::editRow("ConfigData", "Grade", 2, {{gr::GradeName, "DIESEL"}});
    add("History", "PumpHist",
        {fuelHistoryRow(5, "JOHN", 1, 1, 10, "224.90"), fuelHistoryRow(5, "JOHN", 1, 2, 5, "105.10"),
         fuelHistoryRow(6, "JOHN", 2, 1, 2.5, "56.23"), fuelHistoryRow(5, "JOHN", 3, 1, 40, "800.00"),
         fuelHistoryRow(9, "JOHN", 1, 1, 10, "224.90")});
    // Pump 3 sells a grade that is not printed, so its 40 litres are left out of the totals too:
    // 10 + 2.5 + 5 = 17.5. The lookup uses at(), so asking for a pump and hose not listed here
    // throws and fails the test.
    const std::map<std::pair<int, int>, std::string> grades{
        {{1, 1}, "UNLEADED 95"}, {{1, 2}, "DIESEL"}, {{2, 1}, "UNLEADED 95"}, {{3, 1}, "PARAFFIN"}};
    const auto gradeOf = [&grades](int pump, int hose) { return grades.at({pump, hose}); };

    // The grade's long name is printed whole and pushes its figures right.
    EXPECT_EQ(
        salesPerGrade({5, 6}, gradeOf),
        (domain::printing::ReportLines{"  ", "Sales Per Grade", "Shift 5 - 6", Rule, "Grade Name       Liters            Money", Rule,
                     "UNLEADED 95          12.50          281.13", "DIESEL             5.00          105.10", Rule,
                     "Totals           17.500           386.23"}));
}

TEST_F(ShiftReportsTest, LitresPerPumpAndSalesPerGradeKeepEveryDigitOfTheMoney)
{
    qem::testing::demo::editRow("ConfigData", "Grade", 1, {{gr::GradeName, "DIESEL"}});
    // The sum, 123456789.03, has eleven digits, more than a 32-bit float can hold; the two cents
    // of the second sale would be lost in one.
    add("History", "PumpHist",
        {fuelHistoryRow(5, "JOHN", 1, 1, 10, "123456789.01"), fuelHistoryRow(5, "JOHN", 1, 1, 1, "0.02")});

    EXPECT_EQ(litresPerPump({5, 5}, 1),
              (domain::printing::ReportLines{"  ", "LITERS & MONEY PER MONTH", "Shift 5 - 5", Rule,
                           "Pump             Liters            Money", Rule,
                           "1  1           11.000   123,456,789.03", Rule, "Totals         11.000   123,456,789.03"}));
    // The lookup ignores pump and hose, so both sales fall under the one grade. The amount is
    // wider than the grade line's money column and must be printed in full, not cut.
    EXPECT_EQ(salesPerGrade({5, 5}, [](int, int) { return std::string("DIESEL"); }),
              (domain::printing::ReportLines{"  ", "Sales Per Grade", "Shift 5 - 5", Rule, "Grade Name       Liters            Money",
                           Rule, "DIESEL            11.00  123,456,789.03", Rule,
                           "Totals           11.000   123,456,789.03"}));
}

TEST_F(ShiftReportsTest, PumpTransactionsOfTheOpenShiftComeFromItsTablesWithFullLitres)
{
    // Shift 7 is passed both as the wanted and as the open shift, which makes shiftDeliveries read
    // TempData. PumpSale rows print under the day heading and Autosale rows under the auto
    // heading; the totals cover both: 123.45 + 0.5 = 123.95 litres.
    add("TempData", "PumpSale", {delivery(3, "08:15:32", "JOHN", 123.45, "2776.39")});
    add("TempData", "Autosale", {delivery(1, "14:05:09", "MARY", 0.5, "11.25")});

    // The time takes eleven characters with its AM or PM and fills its column, so the attendant's
    // name follows without a space.
    EXPECT_EQ(pumpTransactions(7, shiftDeliveries(7, 7), clock.now()),
              (domain::printing::ReportLines{"  ", "  ", "  ", "Pump Transaction Listing", "Shift 7", "2026/03/01  02:05:09 PM", Rule,
                           "P Time           Att.     Litres   Money", Rule, "********* Day Shift Sales **************",
                           "3  08:15:32 AMJOHN         123.45 2,776.39", "********* Auto Shift Sales *************",
                           "1  02:05:09 PMMARY          0.50   11.25", Rule, "Liters                           123.95",
                           "Total                          2,787.64"}));
}

TEST_F(ShiftReportsTest, PumpTransactionsOfAClosedShiftComeFromItsFolder)
{
    // This sale belongs to the open shift 7 and must not show up in the listing of shift 6; the
    // total of 224.90 below proves that it was left out.
    add("TempData", "PumpSale", {delivery(3, "08:15:32", "JOHN", 123.45, "2776.39")});
    const db::Database closed = closedShiftFolder(6);
    addTo(closed, "PumpSale", {delivery(2, "07:00:00", "PETER", 10, "224.90")});

    const domain::printing::ReportLines lines = pumpTransactions(6, shiftDeliveries(6, 7), clock.now());
    // An assertion that stops the test, because the checks below index into the lines. Ten heading
    // lines come first, so the only sale is at index 10. The auto heading at 11 is printed
    // although Autosale has no rows.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[4], "Shift 6");
    EXPECT_EQ(lines[10], "2  07:00:00 AMPETER        10.00  224.90");
    EXPECT_EQ(lines[11], "********* Auto Shift Sales *************");
    EXPECT_EQ(lines[14], "Total                            224.90");
}

TEST_F(ShiftReportsTest, AShiftAboveTheOpenOneOrWithoutAFolderHasNoDeliveries)
{
    closedShiftFolder(6);
    // With shift 7 open, 8 is too high, and 5 is low enough but has no folder. The folder made for
    // shift 6 must not help either of them.
    for (const int shift : {8, 5}) {
        try {
            shiftDeliveries(shift, 7);
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the next shift.
            ADD_FAILURE() << shift;
        } catch (const NoSuchShift& error) {
            EXPECT_EQ(error.what(), "Shift Number " + std::to_string(shift) + " does not exist!");
        }
    }
}

TEST_F(ShiftReportsTest, OnlyAPositiveWholeNumberInDigitsNamesAShift)
{
    EXPECT_EQ(shiftNumberOf("41"), 41);
    EXPECT_EQ(shiftNumberOf("007"), 7);
    // A lenient conversion would read 12 from "12a" and accept " 7" and "+7", so the whole text
    // has to be digits. The row of nines is all digits but too large for a 32-bit int.
    for (const char* typed : {"..\\..\\x", "12a", "-3", "0", " 7", "+7", "1.5", "99999999999", "41/../40"}) {
        try {
            shiftNumberOf(typed);
            ADD_FAILURE() << typed;
        } catch (const NoSuchShift& error) {
            // The message repeats the text exactly as typed, not a number converted from it.
            EXPECT_EQ(error.what(), "Shift Number " + std::string(typed) + " does not exist!");
        }
    }
}

TEST_F(ShiftReportsTest, AStoredShiftReportIsReadLineForLineAndAMissingOneDoesNotExist)
{
    // Both characters of each line end are removed. The empty third line is kept, and the break
    // after the last line adds no fifth one.
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "  \r\nUnit Name  : FC  1 - A\r\n\r\nSHIFT NUMBER # 41\r\n");
    EXPECT_EQ(storedShiftReport("41"), (domain::printing::ReportLines{"  ", "Unit Name  : FC  1 - A", "", "SHIFT NUMBER # 41"}));
    EXPECT_THROW(storedShiftReport("7"), NoSuchShift);
    // Text that is not a plain number gets the same exception as a number without a stored report.
    EXPECT_THROW(storedShiftReport("..\\41"), NoSuchShift);
}

}  // namespace
}  // namespace qem::till::reports::testing
