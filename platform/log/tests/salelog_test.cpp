/*
 * Runs SaleLog against a temporary station and compares the finished lines, blanks included,
 * because the columns depend on them. It also checks that failures stay hidden from the caller and
 * that clearing differs from deleting. The clock stands still unless a test moves it, which fixes
 * the time at the start of each line.
 */
#include "platform/log/salelog.h"

#include "platform/clock/manualclock.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::log {
namespace {

constexpr const char* SaleLogPath = "C:\\QemPos\\TempData\\Sale.Log";

text::RegionalSettings region(int currencyDecimals, std::string decimalSeparator = ".")
{
    text::RegionalSettings settings;
    settings.longTimeFormat = "hh:nn:ss";
    settings.currencyDecimals = currencyDecimals;
    settings.decimalSeparator = std::move(decimalSeparator);
    return settings;
}

class SaleLogTest : public testing::station::StationTest {
protected:
    // Without this folder every write would fail unseen and the file would stay missing.
    SaleLogTest() { std::filesystem::create_directories(station.root() / "QemPos" / "TempData"); }

    std::string contents() const { return station.readFile(SaleLogPath); }

    text::ScopedRegionalSettings twoDecimals{region(2)};
    clock::ManualClock clock{clock::makeLocalDateTime({2009, 6, 22, 14, 5, 9, 0})};
    SaleLog log{clock};
};

TEST_F(SaleLogTest, SaleLinePadsEachFieldToItsColumn)
{
    struct Case {
        int currencyDecimals;
        const char* decimalSeparator;
        int pump;
        double amount, litres, price;
        const char* comment;
        const char* line;
    };
    // The expected lines show one blank ahead of each padded field: 123.45 padded to 8 takes nine
    // places. An amount wider than its column, such as 1234567,500, is written in full and pushes
    // the rest to the right.
    const Case cases[] = {
        {2, ".", 12, 123.45, 15.2, 8.12, "Sale OK",
         "14:05:09 PUMP NU : 12 AMOUNT :   123.45  LITERS :    15.20 PPL :   8.12 COMMENT : Sale OK"},
        {2, ".", 0, 0, 0, 0, "****************Program Start up*******************",
         "14:05:09 PUMP NU :  0 AMOUNT :     0.00  LITERS :     0.00 PPL :   0.00 COMMENT : "
         "****************Program Start up*******************"},
        {3, ",", 7, 1234567.5, 1.5, 10.125, "",
         "14:05:09 PUMP NU :  7 AMOUNT : 1234567,500  LITERS :     1,50 PPL : 10,125 COMMENT : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Replaces the fixture's two-decimal settings for this case only; litres stay at two
        // decimals even where the currency has three.
        const text::ScopedRegionalSettings scoped(region(c.currencyDecimals, c.decimalSeparator));
        // Starts from no file, so the contents are just this case's line.
        std::filesystem::remove(station.path(SaleLogPath));
        log.WriteSaleLog(c.pump, c.comment, c.amount, c.litres, c.price);
        EXPECT_EQ(contents(), std::string(c.line) + "\r\n");
    }
}

TEST_F(SaleLogTest, PumpHoseAndTextLinesFollowTheSaleLineInOrder)
{
    log.WritePumpHoseLog(3, 12, "Hose lifted");
    clock.advance(std::chrono::seconds(1));
    log.WriteSaleLogText("Pump Cleared for Technical Menu");
    // Pump 123 is wider than its two places and is not cut; an empty text still leaves the three
    // blanks before it.
    log.WritePumpHoseLog(123, 4, "");
    EXPECT_EQ(contents(),
              "14:05:09 PUMP NU :   3 HOSE NU :  12   Hose lifted\r\n"
              "14:05:10  Pump Cleared for Technical Menu\r\n"
              "14:05:10 PUMP NU :  123 HOSE NU :   4   \r\n");
}

TEST_F(SaleLogTest, WritersSwallowFailures)
{
    // Takes away the folder too, so the writers cannot create the file again.
    std::filesystem::remove_all(station.root() / "QemPos");
    log.WriteSaleLog(1, "lost", 1, 1, 1);
    log.WritePumpHoseLog(1, 1, "lost");
    log.WriteSaleLogText("lost");
    log.ClearSaleLog();
    EXPECT_FALSE(std::filesystem::exists(station.path(SaleLogPath)));
}

TEST_F(SaleLogTest, ClearEmptiesAnExistingLogAndLeavesAMissingOneMissing)
{
    log.ClearSaleLog();
    EXPECT_FALSE(std::filesystem::exists(station.path(SaleLogPath)));

    log.WriteSaleLogText("last shift");
    log.ClearSaleLog();
    ASSERT_TRUE(std::filesystem::exists(station.path(SaleLogPath)));
    // The file remains with no bytes in it, and the next line starts at its top.
    EXPECT_EQ(contents(), "");

    log.WriteSaleLogText("new shift");
    EXPECT_EQ(contents(), "14:05:09  new shift\r\n");
}

}  // namespace
}  // namespace qem::log
