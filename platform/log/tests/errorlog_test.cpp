/*
 * Runs ErrorLog against a temporary station with a manual clock and fixed regional settings, so
 * whole lines can be compared. One group of tests covers the line format, appending and failed
 * writes; another covers trimming on both sides of the limit. The writer for device code is tested
 * after its log has been destroyed.
 */
#include "platform/log/errorlog.h"

#include "platform/clock/manualclock.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::log {
namespace {

// The "/" in the date format is replaced by the separator, giving 22-06-2009.
text::RegionalSettings stationRegion()
{
    text::RegionalSettings region;
    region.shortDateFormat = "dd/mm/yyyy";
    region.dateSeparator = "-";
    region.longTimeFormat = "hh:nn:ss";
    return region;
}

class ErrorLogTest : public testing::station::StationTest {
protected:
    ErrorLogTest() { std::filesystem::create_directories(station.root() / "QemPos"); }

    text::ScopedRegionalSettings region{stationRegion()};
    // Declared before the log, which keeps a pointer to it.
    clock::ManualClock clock{clock::makeLocalDateTime({2009, 6, 22, 14, 5, 9, 0})};
    ErrorLog log{clock};
};

TEST_F(ErrorLogTest, FirstWriteCreatesTheFileAndLaterWritesAppend)
{
    log.WriteErrorLog("Start up");
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log"), "22-06-2009  14:05:09  Start up\r\n");

    // 61 seconds move both fields: 14:05:09 becomes 14:06:10.
    clock.advance(std::chrono::seconds(61));
    // The message's own leading blank is kept, so three blanks follow the time.
    log.WriteErrorLog(" Code(101) - Cannot Update Grade.DB");
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log"),
              "22-06-2009  14:05:09  Start up\r\n"
              "22-06-2009  14:06:10   Code(101) - Cannot Update Grade.DB\r\n");
}

TEST_F(ErrorLogTest, FollowsTheRegionalDateAndTimeFormats)
{
    text::RegionalSettings other;
    other.shortDateFormat = "yyyy/mm/dd";
    other.longTimeFormat = "hh:nn:ss AMPM";
    // Set after the log was built, which shows that the formats are looked up at each write.
    text::ScopedRegionalSettings scoped(other);

    log.WriteErrorLog("Shutdown");
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log"), "2009/06/22  02:05:09 PM  Shutdown\r\n");
}

TEST_F(ErrorLogTest, AFailedWriteReachesTheCaller)
{
    // Appending creates a missing file but not a missing folder.
    ErrorLog elsewhere(clock, "C:\\Missing\\Error.Log");
    EXPECT_THROW(elsewhere.WriteErrorLog("lost"), LogError);
}

TEST_F(ErrorLogTest, WriterForDeviceCodeWritesTheSameLineAndOutlivesTheLog)
{
    std::function<void(const std::string&)> writer;
    {
        const ErrorLog temporary(clock);
        // The inner scope ends the log's life before the writer is used; the clock lives on in the
        // fixture.
        writer = temporary.writer();
    }
    writer("Cash drawer not opening on Port COM3");
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log"), "22-06-2009  14:05:09  Cash drawer not opening on Port COM3\r\n");
}

TEST_F(ErrorLogTest, TrimDeletesOnlyALogAboveTheLimit)
{
    struct Case {
        std::size_t size;
        bool deleted;
    };
    // 100 is the edge: a log as large as the limit is kept, one byte more deletes it.
    for (const Case& c : {Case{101, true}, Case{100, false}, Case{0, false}}) {
        SCOPED_TRACE(c.size);
        station.writeFile("C:\\QemPos\\Error.Log", std::string(c.size, 'x'));
        log.TrimErrorLog(100);
        EXPECT_EQ(std::filesystem::exists(station.path("C:\\QemPos\\Error.Log")), !c.deleted);
    }
}

TEST_F(ErrorLogTest, AfterTrimTheNextLineBeginsANewFile)
{
    station.writeFile("C:\\QemPos\\Error.Log", std::string(11, 'x'));
    log.TrimErrorLog(10);
    log.WriteErrorLog("Start up");
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log"), "22-06-2009  14:05:09  Start up\r\n");
}

TEST_F(ErrorLogTest, TrimWithoutALogDoesNothing)
{
    // Even a limit of 0 must not turn the missing file into an error.
    EXPECT_NO_THROW(log.TrimErrorLog(0));
    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\QemPos\\Error.Log")));
}

// Sparse files: the sizes of the edge case without writing them.
TEST_F(ErrorLogTest, TillLimitKeepsThirtyMillionBytesAndDeletesOneMore)
{
    const std::filesystem::path file = station.writeFile("C:\\QemPos\\Error.Log", "");
    std::filesystem::resize_file(file, 30'000'000);
    log.TrimErrorLog();
    ASSERT_TRUE(std::filesystem::exists(file));

    std::filesystem::resize_file(file, 30'000'001);
    log.TrimErrorLog();
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace qem::log
