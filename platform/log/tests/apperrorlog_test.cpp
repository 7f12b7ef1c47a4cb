/*
 * Runs AppErrorLog against a temporary station with a manual clock and compares the complete file
 * contents. Besides the record layout, the tests cover what happens to earlier text, both when the
 * rewrite succeeds and when it fails. The last test checks errorClassName() on its own.
 */
#include "platform/log/apperrorlog.h"

#include "platform/clock/manualclock.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace qem::log {
namespace db {
// Nested in a namespace, so that there is a qualifier to strip.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace db

namespace {

text::RegionalSettings separatorsOfAnotherRegion()
{
    text::RegionalSettings region;
    region.dateSeparator = "-";
    region.timeSeparator = ".";
    return region;
}

class AppErrorLogTest : public testing::station::StationTest {
protected:
    // The log creates its file but not the folder around it.
    AppErrorLogTest() { std::filesystem::create_directories(station.root() / "QemPos"); }

    clock::ManualClock clock{clock::makeLocalDateTime({2009, 6, 22, 14, 5, 9, 0})};
    AppErrorLog log{clock};
};

TEST_F(AppErrorLogTest, RecordIsFourLinesWithTwelveHourStampAndRegionalSeparators)
{
    // The "/" and ":" in the format stand for the regional separators, so 14:05 on 22 June becomes
    // "02.05 pm on 06-22-09".
    const text::ScopedRegionalSettings region(separatorsOfAnotherRegion());
    log.WriteAppErrorLog(db::DatabaseError("Table is busy"), "MainScreen.FormCreate,tabCompany");
    EXPECT_EQ(station.readFile("C:\\QemPos\\AppError.log"),
              "Error Time Stamp: 02.05 pm on 06-22-09\r\n"
              "Error Class    : DatabaseError\r\n"
              "Error Message  : Table is busy\r\n"
              "Error Procedure: MainScreen.FormCreate,tabCompany\r\n");
}

TEST_F(AppErrorLogTest, EarlierRecordsStayAndTheirLineEndsAreMadeUniform)
{
    // Holds both "\n" and "\r" and has no end on its last line; all three lines must come back
    // with "\r\n".
    station.writeFile("C:\\QemPos\\AppError.log", "old one\nold two\rold three");
    // Half past midnight must read 12:30 am, not 00:30.
    clock.set(clock::makeLocalDateTime({2010, 1, 2, 0, 30, 0, 0}));
    log.WriteAppErrorLog("EAccessViolation", "Access violation", "TMainScreen.GetCurrentStack,tabStack");
    EXPECT_EQ(station.readFile("C:\\QemPos\\AppError.log"),
              "old one\r\nold two\r\nold three\r\n"
              "Error Time Stamp: 12:30 am on 01/02/10\r\n"
              "Error Class    : EAccessViolation\r\n"
              "Error Message  : Access violation\r\n"
              "Error Procedure: TMainScreen.GetCurrentStack,tabStack\r\n");
}

TEST_F(AppErrorLogTest, AFailedWriteReachesTheCallerAndLeavesNoTemporaryFile)
{
    const std::filesystem::path folder = station.root() / "QemPos";
    std::filesystem::create_directories(folder / "AppError.log");  // a folder where the log should be
    EXPECT_THROW(log.WriteAppErrorLog("E", "m", "p"), LogError);
    EXPECT_FALSE(std::filesystem::exists(folder / "AppError.log.tmp"));

    // Here the read finds no file, which is no error; it is opening the temporary file in the
    // missing folder that throws.
    AppErrorLog elsewhere(clock, "C:\\Missing\\AppError.log");
    EXPECT_THROW(elsewhere.WriteAppErrorLog("E", "m", "p"), LogError);
}

TEST_F(AppErrorLogTest, AFailedRewriteKeepsTheEarlierRecordsWhole)
{
    station.writeFile("C:\\QemPos\\AppError.log", "earlier record\r\n");
    // A folder in the temporary file's place makes the open fail. Its content keeps the cleanup
    // from removing it, since remove() takes only empty folders.
    std::filesystem::create_directories(station.root() / "QemPos" / "AppError.log.tmp" / "blocked");
    EXPECT_THROW(log.WriteAppErrorLog("E", "m", "p"), LogError);
    EXPECT_EQ(station.readFile("C:\\QemPos\\AppError.log"), "earlier record\r\n");
}

TEST(ErrorClassName, IsTheClassWithoutItsNamespaces)
{
    EXPECT_EQ(errorClassName(db::DatabaseError("x")), "DatabaseError");
    EXPECT_EQ(errorClassName(std::out_of_range("x")), "out_of_range");
    // The reference has the base type but the object is still a DatabaseError, whose name must
    // win.
    const std::runtime_error& base = db::DatabaseError("x");
    EXPECT_EQ(errorClassName(base), "DatabaseError");
}

}  // namespace
}  // namespace qem::log
