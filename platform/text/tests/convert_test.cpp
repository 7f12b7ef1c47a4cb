/*
 * Checks how text is read as floating point numbers, integers and money. Tables pair each text
 * with the expected value, or with an empty optional where the text must be refused. The try forms
 * are checked through that optional, the raising forms through ConvertError and its exact message.
 * Settings are passed explicitly to the float and money readers, so the process's current settings
 * play no part in these results.
 */
#include "platform/text/convert.h"

#include "platform/text/tests/commadecimals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace qem::text {
namespace {

struct FloatCase {
    const char* text;
    std::optional<double> value;
};

TEST(StrToFloat, ReadsSignDigitsOneSeparatorAndAnExponent)
{
    // The comparison is exact, so a reading must give the same double as the literal. For "-0" it
    // does not tell a negative zero from a positive one.
    const FloatCase cases[] = {
        {"12.5", 12.5},   {" 12.5 ", 12.5}, {"-0.5", -0.5},     {"+3", 3.0},      {".5", 0.5},
        {"5.", 5.0},      {"1.5E3", 1500.0}, {"1e-2", 0.01},    {"0012", 12.0},   {"-0", 0.0},
        {"", std::nullopt},        {" ", std::nullopt},        {"abc", std::nullopt},
        {"1,234.5", std::nullopt},  // no thousands separators
        {"1.2.3", std::nullopt},   {"1E", std::nullopt},       {"--1", std::nullopt},
        {"1 2", std::nullopt},     {".", std::nullopt},        {"E5", std::nullopt},
        {"1E99999", std::nullopt},  // beyond a double
    };
    for (const auto& c : cases)
        EXPECT_EQ(tryStrToFloat(c.text, RegionalSettings{}), c.value) << '"' << c.text << '"';
}

TEST(StrToFloat, UsesTheRegionalDecimalSeparator)
{
    const RegionalSettings settings = commaDecimals();
    // The separator is replaced, not added: once "," is the decimal separator, a "." makes the
    // text invalid.
    EXPECT_EQ(tryStrToFloat("12,5", settings), 12.5);
    EXPECT_EQ(tryStrToFloat("12.5", settings), std::nullopt);
    // Raw money counts ten-thousandths, so -1.25 is -12500.
    EXPECT_EQ(tryStrToCurr("-1,25", settings), Currency::fromRaw(-12500));
}

TEST(StrToFloat, RaisingFormsNameTheText)
{
    EXPECT_EQ(strToFloat("8.12", RegionalSettings{}), 8.12);
    // The message is part of what is tested, so the exception is caught here; FAIL reports a call
    // that returns normally.
    try {
        strToFloat("12a", RegionalSettings{});
        FAIL() << "no failure";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "'12a' is not a valid floating point value");
    }
    EXPECT_THROW(strToCurr("", RegionalSettings{}), ConvertError);
}

TEST(StrToInt, ReadsASignedWholeNumberWithin32Bits)
{
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    // The limits themselves are read, and one above the upper limit is refused.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},          {" 12 ", 12},       {"-3", -3},          {"+7", 7},
        {"0012", 12},        {"2147483647", 2147483647},              {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},  {"12a", std::nullopt}, {"1.5", std::nullopt}, {"+-3", std::nullopt},
        {"2147483648", std::nullopt},             {"..\\x", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tryStrToInt(c.text), c.value) << '"' << c.text << '"';
    try {
        strToInt("12a");
        FAIL() << "no failure";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "'12a' is not a valid integer value");
    }
}

struct CurrencyCase {
    const char* text;
    std::optional<std::int64_t> raw;
};

TEST(StrToCurr, KeepsFourDecimalsWithHalvesToEvenAndRefusesWhatDoesNotFit)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // Expected values are ten-thousandths: 1.23456789E2 is 1234567.89 of them and rounds to
    // 1234568. 0.00005 is 0.5 and goes to 0, 0.00015 is 1.5 and goes to 2. The negative range
    // reaches one step further, so ...5808 is read with a minus sign and refused without one.
    const CurrencyCase cases[] = {
        {"12.34", 123400},
        {"0.00005", 0},        // half of the last place: down to even
        {"0.00015", 2},        // up to even
        {"-0.00015", -2},
        {"0.000151", 2},       // above the half
        {"0.00004999", 0},
        {"1.23456789E2", 1234568},
        {"1E3", 10000000},
        {"0.00000000000000000000000000007", 0},
        {"922337203685477.5807", max},
        {"-922337203685477.5808", min},
        {"922337203685477.5808", std::nullopt},
        {"1E20", std::nullopt},
        {"12.3x", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = tryStrToCurr(c.text, RegionalSettings{});
        // An assertion, not an expectation: it ends the test on a mismatch, so both optionals hold
        // a value when they are dereferenced below.
        ASSERT_EQ(value.has_value(), c.raw.has_value()) << c.text;
        if (value) {
            EXPECT_EQ(value->raw(), *c.raw) << c.text;
        }
    }
}

TEST(StrToCurr, AgreesWithTheFloatReadingForMoneyTexts)
{
    // 0.15 and 0.01 have no exact double, yet rounding to four decimals must bring both ways of
    // reading to the same amount.
    for (const char* text : {"0.15", "-1234.50", "0.01", "999999.99"}) {
        EXPECT_EQ(strToCurr(text, RegionalSettings{}), Currency::fromDouble(strToFloat(text, RegionalSettings{})))
            << text;
    }
}

}  // namespace
}  // namespace qem::text
