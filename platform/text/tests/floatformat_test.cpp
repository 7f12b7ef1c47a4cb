/*
 * Checks how floating-point and Currency values become text in the fixed, grouped, currency and
 * general layouts. A table covers rounding and layout for doubles, and separate tests cover exact
 * money amounts, regional separators, the placing of the currency symbol and values that are not
 * finite. The last test covers rounding an amount to the regional number of currency decimals,
 * where the result is again a Currency and not a text.
 */
#include "platform/text/floatformat.h"

#include "platform/text/tests/commadecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qem::text {
namespace {

// In the Fixed, Number and Currency rows, precision limits the significant digits of the whole
// number and digits sets how many decimals are printed.
struct FormatCase {
    double value;
    FloatFormat format;
    int precision;
    int digits;
    const char* text;
};

TEST(FloatToStrF, RoundsToPrecisionOrDecimalsAndLaysOutTheFormat)
{
    // Precision is applied before the decimals are filled in. At precision 8, 1234567.891 becomes
    // 1234567.9 and then prints as 1,234,567.90; at precision 3, 45.67 becomes 45.7 and prints as
    // 45.70.
    const FormatCase cases[] = {
        // the sale log's amounts, litres and price per litre
        {123.45, FloatFormat::Fixed, 10, 2, "123.45"},
        {15.2, FloatFormat::Fixed, 10, 2, "15.20"},
        {8.12, FloatFormat::Fixed, 10, 2, "8.12"},
        {0, FloatFormat::Fixed, 10, 2, "0.00"},
        // grouped report figures at precision 8: digits beyond the precision become zeros
        {1234567.891, FloatFormat::Number, 8, 2, "1,234,567.90"},
        {12345.67, FloatFormat::Number, 8, 2, "12,345.67"},
        {100.0, FloatFormat::Number, 8, 2, "100.00"},
        {-1234.5, FloatFormat::Number, 15, 2, "-1,234.50"},
        {999.995, FloatFormat::Number, 15, 2, "1,000.00"},
        {123456.0, FloatFormat::Number, 15, 0, "123,456"},
        // three significant digits: 45.67 litres print as 45.70, 123.45 as 123.00
        {45.67, FloatFormat::Number, 3, 2, "45.70"},
        {123.45, FloatFormat::Number, 3, 2, "123.00"},
        // more integer digits than the precision: scientific notation
        {1000.0, FloatFormat::Number, 3, 2, "1E3"},
        {123456789.0, FloatFormat::Number, 8, 2, "1.2345679E8"},
        {100000000.0, FloatFormat::Fixed, 8, 1, "1E8"},
        {-150000.0, FloatFormat::Fixed, 5, 0, "-1.5E5"},
        // halves away from zero on the decimal digits; what rounds away is an unsigned zero
        {0.006, FloatFormat::Fixed, 15, 2, "0.01"},
        {0.005, FloatFormat::Fixed, 15, 2, "0.01"},
        {2.5, FloatFormat::Fixed, 15, 0, "3"},
        {-2.5, FloatFormat::Fixed, 15, 0, "-3"},
        {-0.001, FloatFormat::Fixed, 15, 2, "0.00"},
        {0.0123, FloatFormat::Fixed, 15, 3, "0.012"},
        // money laid out with the currency symbol
        {1234.5, FloatFormat::Currency, 15, 2, "R 1,234.50"},
        {-1234.5, FloatFormat::Currency, 15, 2, "-R 1,234.50"},
        // the general format: shortest text
        {12.0, FloatFormat::General, 15, 0, "12"},
        {12.5, FloatFormat::General, 15, 0, "12.5"},
        {0.1, FloatFormat::General, 15, 0, "0.1"},
        {0.0001, FloatFormat::General, 15, 0, "0.0001"},
        {0.00001, FloatFormat::General, 15, 0, "1E-5"},
        {1e20, FloatFormat::General, 15, 0, "1E20"},
        {123456789012345678.0, FloatFormat::General, 15, 0, "1.23456789012346E17"},
        {-1.5, FloatFormat::General, 15, 0, "-1.5"},
        {1200.0, FloatFormat::General, 15, 0, "1200"},
    };
    const RegionalSettings settings;
    for (const auto& c : cases)
        EXPECT_EQ(floatToStrF(c.value, c.format, c.precision, c.digits, settings), c.text) << c.value;
}

TEST(FloatToStrF, MoneyFormatsFromItsExactDecimals)
{
    const RegionalSettings settings;
    // 0.145 as a double lies just below the half; as money it is exact.
    EXPECT_EQ(floatToStrF(0.145, FloatFormat::Fixed, 15, 2, settings), "0.14");
    // Raw values count ten-thousandths, so 1450 is exactly 0.1450 and its half rounds away from
    // zero to 0.15.
    EXPECT_EQ(floatToStrF(Currency::fromRaw(1450), FloatFormat::Fixed, 15, 2, settings), "0.15");
    EXPECT_EQ(floatToStrF(Currency::fromRaw(-123456789), FloatFormat::Number, 15, 2, settings), "-12,345.68");
    // The largest raw value has 19 digits, one more than the precision, so the last one is
    // rounded: .5807 becomes .5810.
    EXPECT_EQ(floatToStrF(Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), FloatFormat::Number, 18, 4,
                          settings),
              "922,337,203,685,477.5810");
    // The smallest raw value has no positive counterpart in 64 bits, so a conversion that simply
    // negated it first would overflow. currToStr keeps all four decimals here and does not group.
    EXPECT_EQ(currToStr(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), settings),
              "-922337203685477.5808");
    // Trailing zeros are dropped: 123400 is 12.3400 and prints as 12.34.
    EXPECT_EQ(currToStr(Currency::fromRaw(123400), settings), "12.34");
}

TEST(FloatToStrF, UsesTheRegionalSeparators)
{
    // These settings use "." between thousands and "," before the decimals; scientific notation
    // and the general format take the comma too.
    const RegionalSettings settings = commaDecimals();
    EXPECT_EQ(floatToStrF(1234567.5, FloatFormat::Number, 15, 2, settings), "1.234.567,50");
    EXPECT_EQ(floatToStrF(1234.5, FloatFormat::Fixed, 15, 2, settings), "1234,50");
    EXPECT_EQ(floatToStrF(123456789.0, FloatFormat::Number, 8, 2, settings), "1,2345679E8");
    EXPECT_EQ(floatToStr(0.25, settings), "0,25");
}

TEST(FloatToStrF, PlacesTheCurrencySymbolByTheCurrencyFormats)
{
    RegionalSettings settings;
    settings.currencySymbol = "$";
    const char* const positive[] = {"$1.50", "1.50$", "$ 1.50", "1.50 $"};
    // The format number is the index of its expected text, so the loop bound must match the length
    // of the array.
    for (int format = 0; format < 4; ++format) {
        settings.currencyFormat = format;
        EXPECT_EQ(floatToStrF(1.5, FloatFormat::Currency, 15, 2, settings), positive[format]);
    }
    const char* const negative[] = {"($1.50)", "-$1.50", "$-1.50", "$1.50-", "(1.50$)", "-1.50$", "1.50-$", "1.50$-",
                                    "-1.50 $", "-$ 1.50", "1.50 $-", "$ 1.50-", "$ -1.50", "1.50- $", "($ 1.50)",
                                    "(1.50 $)"};
    // currencyFormat is still 3 from the loop above, yet the sixteen layouts differ, because a
    // negative amount is laid out by negativeCurrencyFormat alone.
    for (int format = 0; format < 16; ++format) {
        settings.negativeCurrencyFormat = format;
        EXPECT_EQ(floatToStrF(-1.5, FloatFormat::Currency, 15, 2, settings), negative[format]);
    }
}

TEST(FloatToStrF, NonFiniteValuesHaveFixedTexts)
{
    // No settings are passed, so the current ones apply, but these texts contain no separator or
    // symbol that could vary. Precision and decimals leave no trace either.
    EXPECT_EQ(floatToStrF(HUGE_VAL, FloatFormat::Fixed, 15, 2), "INF");
    EXPECT_EQ(floatToStrF(-HUGE_VAL, FloatFormat::Number, 15, 2), "-INF");
    EXPECT_EQ(floatToStrF(std::nan(""), FloatFormat::General, 15, 0), "NAN");
}

TEST(RoundToCurrencyDecimals, FollowsTheRegionalCurrencyDecimals)
{
    RegionalSettings settings;
    // 123450 is 12.3450, exactly half way at two decimals, and goes to 12.35, which is raw 123500.
    // The negative amount mirrors it, away from zero.
    EXPECT_EQ(roundToCurrencyDecimals(Currency::fromRaw(123450), settings).raw(), 123500);
    EXPECT_EQ(roundToCurrencyDecimals(Currency::fromRaw(-123450), settings).raw(), -123500);
    // With three decimals the half sits on the fourth: 12.3455 becomes 12.346, raw 123460.
    settings.currencyDecimals = 3;
    EXPECT_EQ(roundToCurrencyDecimals(Currency::fromRaw(123455), settings).raw(), 123460);
}

}  // namespace
}  // namespace qem::text
