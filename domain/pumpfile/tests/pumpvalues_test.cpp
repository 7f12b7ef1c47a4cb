/*
 * Pins the text form of pump values in both directions. formatPumpValue turns flags, integers,
 * doubles and money into text, and parsePumpValue reads text as the kind asked for, giving nullopt
 * when it does not fit. Money is compared through its raw count of ten-thousandths, so raw 125000
 * stands for 12.5.
 */
#include "domain/pumpfile/pumpvalues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qem::domain::pumpfile {
namespace {

TEST(PumpValues, WrittenAsTheFilesSpellThem)
{
    EXPECT_EQ(formatPumpValue(true), "1");
    EXPECT_EQ(formatPumpValue(false), "0");
    EXPECT_EQ(formatPumpValue(-12), "-12");
    EXPECT_EQ(formatPumpValue(0.0), "0");
    EXPECT_EQ(formatPumpValue(20.457), "20.457");
    EXPECT_EQ(formatPumpValue(text::Currency()), "0");
    EXPECT_EQ(formatPumpValue(text::Currency::fromRaw(125000)), "12.5");
    // One raw unit is the smallest amount that can be written, and it keeps its sign and all four
    // decimals.
    EXPECT_EQ(formatPumpValue(text::Currency::fromRaw(-1)), "-0.0001");
    EXPECT_EQ(formatPumpValue(text::Currency::fromRaw(1000000)), "100");
    EXPECT_EQ(formatPumpValue(text::Currency::fromRaw(98765432101234)), "9876543210.1234");
}

// Money read back is exactly the money written, also where a double would drift.
TEST(PumpValues, MoneyRoundTripsExactly)
{
    // The third value is 33333 raw, or 3.3333; the fourth uses fourteen digits, so both ends of
    // the scale are tried.
    for (const std::int64_t raw : {1LL, 10LL, 3LL * 10000 + 3333, 98765432101234LL, -4567LL}) {
        const text::Currency money = text::Currency::fromRaw(raw);
        EXPECT_EQ(parsePumpValue<text::Currency>(formatPumpValue(money)), money) << raw;
    }
}

TEST(PumpValues, MoneyFromOtherWritersIsRoundedToFourDecimalsHalfToEven)
{
    EXPECT_EQ(parsePumpValue<text::Currency>("12.50"), text::Currency::fromRaw(125000));
    // 0.03125 is 312.5 ten-thousandths and goes down to the even 312, while 0.09375 is 937.5 and
    // goes up to the even 938.
    EXPECT_EQ(parsePumpValue<text::Currency>("0.03125"), text::Currency::fromRaw(312));  // exact halves
    EXPECT_EQ(parsePumpValue<text::Currency>("0.09375"), text::Currency::fromRaw(938));
}

// A damaged value must never stop a poll: it reads as nothing and the reader's default applies.
TEST(PumpValues, TextsThatAreNotOfTheKindReadAsNothing)
{
    // A trailing blank, a fraction or a second sign spoils an integer, and 99999999999 does not
    // fit a 32-bit int.
    for (const char* text : {"", "abc", "1.5", "1 ", "--1", "99999999999"})
        EXPECT_EQ(parsePumpValue<int>(text), std::nullopt) << text;
    for (const char* text : {"", "True", "yes", "0.0"})
        EXPECT_EQ(parsePumpValue<bool>(text), std::nullopt) << text;
    for (const char* text : {"", "12,50", "R12.50", "1.2.3", "nan", "inf"})
        EXPECT_EQ(parsePumpValue<double>(text), std::nullopt) << text;
    // 1e300 is a well-formed number, but far too large for money, so it reads as nothing instead
    // of overflowing.
    for (const char* text : {"", "12,50", "1e300", "-1e300"})
        EXPECT_EQ(parsePumpValue<text::Currency>(text), std::nullopt) << text;
}

TEST(PumpValues, AnyNonZeroIntegerIsTrue)
{
    EXPECT_EQ(parsePumpValue<bool>("1"), true);
    EXPECT_EQ(parsePumpValue<bool>("-1"), true);
    EXPECT_EQ(parsePumpValue<bool>("0"), false);
    // A leading $ marks hexadecimal digits: FF is 15 * 16 + 15 = 255.
    EXPECT_EQ(parsePumpValue<int>("$FF"), 255);
}

}  // namespace
}  // namespace qem::domain::pumpfile
