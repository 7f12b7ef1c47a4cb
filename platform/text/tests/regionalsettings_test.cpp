/*
 * Checks where regional settings come from and how they take effect. A default-constructed
 * RegionalSettings holds the built-in values, a ScopedRegionalSettings makes other values current
 * for its lifetime, and loadStationFile lays the keys of Regional.Ini over the defaults. The
 * effect is mostly read through the date and number routines, so a setting that is loaded but not
 * used would show. The file tests use the station fixture to write that file.
 */
#include "platform/ini/inifile.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::text {
namespace {

// Day 22 cannot be taken for a month, so a wrong order of the date fields shows up in the text.
const clock::LocalDateTime morning = clock::makeLocalDateTime({2009, 6, 22, 8, 15, 32, 0});

TEST(RegionalSettings, DefaultsAreThoseOfTheStationsTheSuiteWasMadeFor)
{
    const RegionalSettings settings;
    EXPECT_EQ(settings.currencySymbol, "R");
    EXPECT_EQ(settings.currencyDecimals, 2);
    EXPECT_EQ(floatToStrF(1234.5, FloatFormat::Number, 15, settings.currencyDecimals, settings), "1,234.50");
    EXPECT_EQ(dateToStr(morning, settings), "2009/06/22");
    EXPECT_EQ(timeToStr(morning, settings), "08:15:32 AM");
}

TEST(RegionalSettings, ScopedSettingsAreWhatTheRoutinesUseUntilTheScopeEnds)
{
    RegionalSettings test;
    test.currencySymbol = "$";
    test.decimalSeparator = ",";
    test.shortDateFormat = "dd/mm/yy";
    {
        // From here to the closing brace, calls that pass no settings use these. The object must
        // stay alive for as long as they are wanted.
        const ScopedRegionalSettings scope(test);
        EXPECT_EQ(RegionalSettings::current().currencySymbol, "$");
        EXPECT_EQ(floatToStrF(12.5, FloatFormat::Fixed, 15, 2), "12,50");
        EXPECT_EQ(dateToStr(morning), "22/06/09");
    }
    // The scope has ended, and the symbol and decimal point are back to the values from before it,
    // which here are the defaults.
    EXPECT_EQ(RegionalSettings::current().currencySymbol, "R");
    EXPECT_EQ(floatToStrF(12.5, FloatFormat::Fixed, 15, 2), "12.50");
}

using RegionalSettingsFile = testing::station::StationTest;

TEST_F(RegionalSettingsFile, KeysOfTheFileReplaceTheDefaultsAndMissingOnesStay)
{
    // The section and one key are written in lower case, so the lookup must ignore case.
    // ShortDateFormat has literal dots, so the date prints with "." even though DateSeparator is
    // "-".
    station.writeFile("C:\\Windows\\Regional.Ini",
                      "[regional]\r\n"
                      "CurrencySymbol=EUR\r\n"
                      "currencydecimals=3\r\n"
                      "ThousandSeparator=.\r\n"
                      "DecimalSeparator=,\r\n"
                      "ShortDateFormat=dd.mm.yyyy\r\n"
                      "DateSeparator=-\r\n"
                      "LongTimeFormat=hh:nn:ss\r\n"
                      "NegativeCurrencyFormat=1\r\n"
                      "CodePage=1250\r\n");
    const RegionalSettings settings = RegionalSettings::loadStationFile();
    EXPECT_EQ(settings.currencySymbol, "EUR");
    EXPECT_EQ(settings.currencyDecimals, 3);
    EXPECT_EQ(settings.negativeCurrencyFormat, 1);
    // Three settings of the file meet in this text: format 1 puts the minus before the symbol, "."
    // groups the thousands and "," starts the three decimals.
    EXPECT_EQ(floatToStrF(-1234.5, FloatFormat::Currency, 15, 3, settings), "-EUR1.234,500");
    EXPECT_EQ(dateToStr(morning, settings), "22.06.2009");
    EXPECT_EQ(timeToStr(clock::makeLocalDateTime({2009, 6, 22, 20, 15, 32, 0}), settings), "20:15:32");
    // The file has no TimeSeparator or CurrencyFormat key, so both keep their defaults.
    EXPECT_EQ(settings.timeSeparator, ":");
    EXPECT_EQ(settings.currencyFormat, RegionalSettings{}.currencyFormat);
    EXPECT_EQ(settings.codePage, 1250);
}

TEST_F(RegionalSettingsFile, NoFileGivesTheDefaults)
{
    // No file is written first; loading must then give the defaults and not fail.
    const RegionalSettings settings = RegionalSettings::loadStationFile();
    EXPECT_EQ(settings.currencySymbol, "R");
    EXPECT_EQ(settings.shortDateFormat, RegionalSettings{}.shortDateFormat);
    EXPECT_EQ(settings.decimalSeparator, ".");
    EXPECT_EQ(settings.codePage, 1252);
}

TEST_F(RegionalSettingsFile, ATextWhereANumberBelongsKeepsTheDefault)
{
    // A value that is not a number leaves the default of 2 in place; it neither turns into zero
    // nor stops the loading.
    station.writeFile("C:\\Windows\\Regional.Ini", "[Regional]\r\nCurrencyDecimals=two\r\n");
    EXPECT_EQ(RegionalSettings::loadStationFile().currencyDecimals, 2);
}

}  // namespace
}  // namespace qem::text
