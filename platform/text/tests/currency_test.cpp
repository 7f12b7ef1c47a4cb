/*
 * Checks money held as a 64-bit count of ten-thousandths: conversion from and to double,
 * arithmetic, rounding, comparison and printing. Most expectations compare raw counts, so an error
 * of a single ten-thousandth shows. Two rounding rules are kept apart: conversion, products and
 * quotients take halves to even, while roundedTo takes them away from zero. Results outside the
 * range must throw instead of wrapping.
 */
#include "platform/text/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace qem::text {
namespace {

constexpr std::int64_t MaxRaw = std::numeric_limits<std::int64_t>::max();

struct DoubleCase {
    double value;
    std::int64_t raw;
};

TEST(Currency, DoubleBecomesMoneyWithHalvesToEven)
{
    // The tie cases are multiples of 1/32, which a double holds exactly, so they are true halves:
    // 0.03125 is 312.5 ten-thousandths. 9.2e14 becomes 9.2e18, just below the 64-bit limit of
    // about 9.22e18.
    const DoubleCase cases[] = {
        {0.03125, 312},      // 312.5 ten-thousandths: down to even
        {0.09375, 938},      // 937.5: up to even
        {-0.03125, -312},
        {-0.09375, -938},
        {1.03125, 10312},
        {2.675, 26750},      // not a tie: the nearest ten-thousandth
        {12.34, 123400},
        {-0.00004, 0},
        {9.2e14, 9200000000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

TEST(Currency, DoubleOutsideTheRangeIsRefused)
{
    // 1e15 would need a raw count of 1e19, beyond 64 bits. NaN and infinity are refused with the
    // same exception.
    EXPECT_THROW(Currency::fromDouble(1e15), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(-1e15), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(std::nan("")), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(HUGE_VAL), std::overflow_error);
}

TEST(Currency, ToDoubleGivesTheNearestDouble)
{
    EXPECT_EQ(Currency::fromRaw(123400).toDouble(), 12.34);
    EXPECT_EQ(Currency::fromRaw(-1).toDouble(), -0.0001);
}

TEST(Currency, ProductsAndQuotientsKeepFourDecimalsHalvesToEven)
{
    // Raw 1000 is 0.1 and raw 5000 is 0.5. A product of two raw counts carries the scale twice and
    // is divided by 10000 once: 3 * 5000 / 10000 is 1.5, which rounds to 2.
    const Currency tenth = Currency::fromRaw(1000);
    const Currency half = Currency::fromRaw(5000);
    EXPECT_EQ((Currency::fromRaw(1) * half).raw(), 0);       // 0.5 down to even
    EXPECT_EQ((Currency::fromRaw(3) * half).raw(), 2);       // 1.5 up to even
    EXPECT_EQ((Currency::fromRaw(-3) * half).raw(), -2);
    EXPECT_EQ((Currency::fromUnits(12) * tenth).raw(), 12000);
    // A third is 3333.33 ten-thousandths and two thirds 6666.67, so these two go to the nearest
    // count and are not ties.
    EXPECT_EQ((Currency::fromUnits(1) / Currency::fromUnits(3)).raw(), 3333);
    EXPECT_EQ((Currency::fromUnits(2) / Currency::fromUnits(3)).raw(), 6667);
    EXPECT_EQ((Currency::fromRaw(1) / Currency::fromUnits(2)).raw(), 0);
    EXPECT_EQ((Currency::fromRaw(3) / Currency::fromUnits(2)).raw(), 2);
    EXPECT_EQ((Currency::fromRaw(-3) / Currency::fromUnits(2)).raw(), -2);
    // The overloads taking a double must round as the money ones do: 3 * 0.5 is again 1.5 and
    // gives 2.
    EXPECT_EQ((Currency::fromRaw(3) * 0.5).raw(), 2);
    EXPECT_EQ((Currency::fromRaw(81200) * 15.2).raw(), 1234240);  // 8.12 a litre, 15.2 litres
    EXPECT_EQ((Currency::fromRaw(3) / 2.0).raw(), 2);
}

TEST(Currency, LargeValuesStayExactAndOverflowIsRefused)
{
    const Currency max = Currency::fromRaw(MaxRaw);
    // A double has 53 bits of precision and would lose the last digit here, so this holds only
    // with integer arithmetic.
    EXPECT_EQ((max - Currency::fromRaw(1) + Currency::fromRaw(1)).raw(), MaxRaw);
    // The dividend is 9e18 raw; scaled by 10000 for the division it needs 9e22, more than 64 bits,
    // although the quotient fits.
    EXPECT_EQ((Currency::fromUnits(900000000000000) / Currency::fromUnits(3)).raw(), 3000000000000000000);
    EXPECT_THROW(max + Currency::fromRaw(1), std::overflow_error);
    // -max is one above the lowest count, so taking away 1 would still fit and 2 is the first step
    // that does not.
    EXPECT_THROW(-max - Currency::fromRaw(2), std::overflow_error);
    EXPECT_THROW(max * Currency::fromUnits(2), std::overflow_error);
    EXPECT_THROW(Currency::fromUnits(1000000000000000), std::overflow_error);
    EXPECT_THROW(Currency::fromUnits(1) / Currency{}, std::domain_error);
    EXPECT_THROW(Currency::fromUnits(1) / 0.0, std::domain_error);
}

TEST(Currency, RoundingToDecimalsTakesHalvesAwayFromZero)
{
    struct Case {
        std::int64_t raw;
        int decimals;
        std::int64_t rounded;
    };
    // To 2 decimals the step is 100 raw: 123450 lies halfway and goes up to 123500, 123449 goes
    // down. 25000 to 0 decimals is 2.5 and gives 3, where halves to even would give 2.
    const Case cases[] = {
        {123450, 2, 123500}, {-123450, 2, -123500}, {123449, 2, 123400}, {50, 2, 100},
        {25000, 0, 30000},   {-25000, 0, -30000},   {123456, 4, 123456}, {123456, 3, 123460},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).roundedTo(c.decimals).raw(), c.rounded) << c.raw << " to " << c.decimals;
}

TEST(Currency, ComparesByValue)
{
    // Together with the last comparison this pins a default Currency to zero, between -0.0001 and
    // 0.0001.
    EXPECT_LT(Currency::fromRaw(-1), Currency{});
    EXPECT_EQ(Currency::fromUnits(2), Currency::fromRaw(20000));
    EXPECT_GT(Currency::fromDouble(0.0001), Currency{});
}

TEST(Currency, PrintsAsPlainDecimalText)
{
    // Four decimals are printed even when they are zeros. The lowest count is included because its
    // magnitude does not fit a positive 64-bit integer, so printing cannot simply negate it.
    std::ostringstream out;
    out << Currency::fromRaw(-123400) << ' ' << Currency::fromRaw(5) << ' '
        << Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(out.str(), "-12.3400 0.0005 -922337203685477.5808");
}

}  // namespace
}  // namespace qem::text
