/*
 * Checks the conversions between ini text and numbers with tables of input and expected result.
 * The parsers must take the whole text or return nullopt, which lets a caller fall back to a
 * default; formatFloat must produce text that parseFloat turns back into the same value.
 */
#include "platform/ini/inivalues.h"

#include <gtest/gtest.h>

#include <optional>

namespace qem::ini {
namespace {

TEST(ParseInteger, AcceptsDecimalAndBothHexSpellingsAndNothingElse)
{
    // The sign goes before the hex prefix, so -$10 is -16 while $-5 is refused. Hex covers all 32
    // bits and $FFFFFFFF becomes -1, but $100000000 needs a 33rd bit. Decimal text must fit a
    // signed int, so 2147483648 is one too many.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"0", 0},           {"42", 42},          {"-7", -7},          {"+7", 7},
        {"$1A", 26},        {"$1a", 26},         {"0x1A", 26},        {"0X1a", 26},
        {"-$10", -16},      {"$FFFFFFFF", -1},   {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},          {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},            {"", std::nullopt},  {"-", std::nullopt},
        {"$", std::nullopt},                     {"0x", std::nullopt},
        {"12abc", std::nullopt},                 {"abc", std::nullopt},
        {"1.5", std::nullopt},                   {"True", std::nullopt},
        {"--5", std::nullopt},                   {"$-5", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseFloat, AcceptsPointDecimalsAndExponentsOnly)
{
    // The words inf and nan are refused although common C library parsers accept them, and
    // trailing text such as " litres" voids the number before it.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"0", 0.0},           {"12.5", 12.5},        {"-0.25", -0.25},     {"+3", 3.0},
        {"1E20", 1e20},       {"1.5e-7", 1.5e-7},    {".5", 0.5},          {"", std::nullopt},
        {"12,5", std::nullopt}, {"1.2.3", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt},  {"--1", std::nullopt},   {"12 litres", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FormatFloat, WritesShortestGeneralTextThatReadsBack)
{
    // Negative zero loses its sign, and large or small magnitudes use a capital E without a plus
    // sign or padding zeros.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "0"},        {-0.0, "0"},           {100.0, "100"},       {12.5, "12.5"},
        {0.1, "0.1"},      {-3.75, "-3.75"},      {1e20, "1E20"},       {1.5e-7, "1.5E-7"},
        {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"}, {1234567.891, "1234567.891"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFloat(c.value), c.expected) << c.value;
        // For -0.0 this holds because the two zeros compare equal.
        EXPECT_EQ(parseFloat(formatFloat(c.value)), c.value);
    }
}

}  // namespace
}  // namespace qem::ini
