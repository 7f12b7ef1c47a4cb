/*
 * Checks formatNumeric, which lays a number out by a mask of digit placeholders, separators and
 * literal text. The first table runs each mask under two regional settings, and the next two cover
 * rounding, for doubles as their fifteen significant digits show them and for Currency on its
 * exact ten-thousandths. The remaining tests cover values that are not finite and the settings
 * used when none are passed.
 */
#include "platform/text/numericmask.h"

#include "platform/text/tests/commadecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qem::text {
namespace {

// The mask is written with "," for grouping and "." for the decimal point whatever the settings
// are; only the printed text changes with them.
struct MaskCase {
    const char* mask;
    double value;
    const char* text;          // with "," thousands and "." decimals
    const char* commaText;      // with "." thousands and "," decimals
};

TEST(FormatNumeric, LaysOutTheMasksOfTheReportsInBothRegionalSettings)
{
    // A 0 forces a digit and a # prints one only where the number has it: 7 under "000" is 007, 5
    // under "0.##" is 5, and zero under "#" is empty. Literal text keeps its place, and the minus
    // sign goes before a leading one, as in -R1,234.50.
    const MaskCase cases[] = {
        {"##,###.00", 1234.5, "1,234.50", "1.234,50"},
        {"##,###.00", 0, ".00", ",00"},  // no '0' before the point: no leading zero
        {"##,###.00", 0.5, ".50", ",50"},
        {"##,###.00", -1234.5, "-1,234.50", "-1.234,50"},
        {"##,###.00", 1234567.891, "1,234,567.89", "1.234.567,89"},  // more digits than placeholders
        {"R##,###.00", 1234.5, "R1,234.50", "R1.234,50"},
        {"R##,###.00", -1234.5, "-R1,234.50", "-R1.234,50"},
        {"R###,###.00", 98765432.1, "R98,765,432.10", "R98.765.432,10"},
        {"0.00", 0, "0.00", "0,00"},
        {"0.00", 1234.5, "1234.50", "1234,50"},
        {"0.00", -0.5, "-0.50", "-0,50"},
        {"0.000", 0.125, "0.125", "0,125"},
        {"#,##0.00", 0.05, "0.05", "0,05"},
        {"#,##0.00", 1000000, "1,000,000.00", "1.000.000,00"},
        {"0", 1234.56, "1235", "1235"},
        {"0", 0.4, "0", "0"},
        {"#", 0, "", ""},
        {"000", 7, "007", "007"},
        {"0.##", 5, "5", "5"},  // no decimals left: no separator
        {"0.0#", 2.5, "2.5", "2,5"},
        {"0.0#", 2.25, "2.25", "2,25"},
        {".00", 0.254, ".25", ",25"},
        {"0.00 l", 12.5, "12.50 l", "12,50 l"},
        {"Total", 12.5, "Total", "Total"},  // nowhere to put the number
        // large values: every integer digit, the 15 significant digits of the double
        {"#,##0.00", 123456789012.345, "123,456,789,012.35", "123.456.789.012,35"},
        {"#,##0", 1e18, "1,000,000,000,000,000,000", "1.000.000.000.000.000.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumeric(c.mask, c.value, RegionalSettings{}), c.text) << c.mask << " " << c.value;
        EXPECT_EQ(formatNumeric(c.mask, c.value, commaDecimals()), c.commaText) << c.mask << " " << c.value;
    }
}

TEST(FormatNumeric, RoundsHalvesAwayFromZeroAsFifteenDigitsShowTheDouble)
{
    // Rounding starts from fifteen significant digits, not from the binary value. 2.675 is stored
    // slightly below the half, but at fifteen digits it reads 2.67500000000000 and so gives 2.68.
    // In the same way 0.1 + 0.2 reads 0.3. The sign is settled after rounding, so -0.004 prints as
    // 0.00.
    const struct {
        const char* mask;
        double value;
        const char* text;
    } cases[] = {
        {"0.00", 2.675, "2.68"},    // 2.67499999999999982 as a double
        {"0.00", 0.125, "0.13"},
        {"0.00", -0.125, "-0.13"},
        {"0.00", 1.005, "1.01"},
        {"#,##0.00", 999.995, "1,000.00"},
        {"0", 0.5, "1"},
        {"0", -2.5, "-3"},
        {"0.00", 0.1 + 0.2, "0.30"},
        // rounding to zero drops the sign
        {"0.00", -0.004, "0.00"},
        {"##,###.00", -0.001, ".00"},
        {"R#,##0", -0.4, "R0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumeric(c.mask, c.value, RegionalSettings{}), c.text) << c.mask << " " << c.value;
}

TEST(FormatNumeric, MoneyRoundsExactlyOnItsTenThousandths)
{
    // Raw values count ten-thousandths, so no binary error can tip a half: 26'750 is 2.6750 and
    // gives 2.68, 26'749 is 2.6749 and gives 2.67. The smallest raw value is included because its
    // magnitude does not fit a signed 64-bit integer.
    const struct {
        const char* mask;
        Currency value;
        const char* text;
    } cases[] = {
        {"R##,###.00", Currency::fromRaw(12'345'000), "R1,234.50"},
        {"0.00", Currency::fromRaw(26'750), "2.68"},
        {"0.00", Currency::fromRaw(26'749), "2.67"},
        {"0.00", Currency::fromRaw(-1'250), "-0.13"},
        {"0.00", Currency::fromRaw(-49), "0.00"},
        {"0.0000", Currency::fromRaw(-1), "-0.0001"},
        {"#,##0.00", Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), "922,337,203,685,477.58"},
        {"#,##0.00", Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), "-922,337,203,685,477.58"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumeric(c.mask, c.value, RegionalSettings{}), c.text) << c.mask << " " << c.value;
    EXPECT_EQ(formatNumeric("R##,###.00", Currency::fromRaw(-12'345'000), commaDecimals()), "-R1.234,50");
}

TEST(FormatNumeric, AValueThatIsNotFiniteIsTheEmptyText)
{
    // Even the literal R of the mask is left out, so the result is wholly empty and not a symbol
    // without a number.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(formatNumeric("R##,###.00", value, RegionalSettings{}), "");
}

TEST(FormatNumeric, TakesTheCurrentRegionalSettingsByDefault)
{
    // The object must have a name: a temporary would end with its own statement, before
    // formatNumeric reads the current settings.
    const ScopedRegionalSettings scoped(commaDecimals());
    EXPECT_EQ(formatNumeric("#,##0.00", 1234.5), "1.234,50");
}

}  // namespace
}  // namespace qem::text
