/*
 * Does the arithmetic of money on a raw integer count. Sums, products and quotients of two amounts
 * are worked out in 128 bits and come back through narrow, which throws instead of wrapping.
 * Operations with a double go through long double and rawFromScaled, which makes the same range
 * check. Products and quotients round halves to even, but roundedTo rounds them away from zero, so
 * the two must not be swapped.
 */
#include "platform/text/currency.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace qem::text {
namespace {

__extension__ using Wide = __int128;

constexpr std::int64_t powerOfTen(int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

std::int64_t narrow(Wide value)
{
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("currency value out of range");
    return static_cast<std::int64_t>(value);
}

// Quotient rounded to nearest, halves to even.
Wide divideHalfEven(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        throw std::domain_error("currency division by zero");
    // Division truncates toward zero, so the remainder tells how far the quotient falls short.
    // With denominator 10000, a numerator of 25000 gives 2 with exactly half left and stays 2,
    // while 15000 gives 1 and moves to 2.
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    const Wide twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    const Wide magnitude = denominator < 0 ? -denominator : denominator;
    // The sign comes from the operands because a quotient of zero has none: -6000 / 10000
    // truncates to 0 and must round to -1.
    const bool negative = (numerator < 0) != (denominator < 0);
    if (twiceRemainder > magnitude || (twiceRemainder == magnitude && quotient % 2 != 0))
        quotient += negative ? -1 : 1;
    return quotient;
}

// The extended precision of long double keeps the scaled value exact where a double would not.
std::int64_t rawFromScaled(long double scaled)
{
    constexpr long double limit = 9223372036854775808.0L;  // 2^63
    if (!std::isfinite(scaled))
        throw std::overflow_error("currency value out of range");
    const long double rounded = std::nearbyintl(scaled);  // the default mode rounds halves to even
    // The upper bound is excluded and the lower one allowed, since -2^63 fits the raw type and
    // 2^63 does not. The check must precede the cast, which is undefined for a value out of range.
    if (rounded >= limit || rounded < -limit)
        throw std::overflow_error("currency value out of range");
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

Currency Currency::fromUnits(std::int64_t wholeUnits)
{
    return Currency(narrow(Wide{wholeUnits} * Scale));
}

Currency Currency::fromDouble(double value)
{
    return Currency(rawFromScaled(static_cast<long double>(value) * Scale));
}

double Currency::toDouble() const
{
    return static_cast<double>(static_cast<long double>(raw_) / Scale);
}

Currency Currency::roundedTo(int decimals) const
{
    if (decimals >= 4)
        return *this;
    // Two decimals give a step of 100 raw units, and negative decimals count as none.
    const std::int64_t step = powerOfTen(4 - (decimals < 0 ? 0 : decimals));
    const Wide magnitude = raw_ < 0 ? -Wide{raw_} : Wide{raw_};
    // Working on the magnitude sends halves away from zero for both signs. To two decimals, raw
    // 12350 becomes (12350 + 50) / 100 * 100 = 12400, and -12350 becomes -12400.
    const Wide roundedMagnitude = (magnitude + step / 2) / step * step;
    return Currency(narrow(raw_ < 0 ? -roundedMagnitude : roundedMagnitude));
}

Currency Currency::operator-() const
{
    // Negating the lowest raw value throws, as its positive counterpart does not fit.
    return Currency(narrow(-Wide{raw_}));
}

Currency& Currency::operator+=(Currency other)
{
    raw_ = narrow(Wide{raw_} + other.raw_);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    raw_ = narrow(Wide{raw_} - other.raw_);
    return *this;
}

Currency operator*(Currency a, Currency b)
{
    // The product of two raw counts carries the scale twice, so one is divided out. The full
    // product fits in 128 bits and is rounded once.
    return Currency(narrow(divideHalfEven(Wide{a.raw_} * b.raw_, Currency::Scale)));
}

Currency operator*(Currency a, double factor)
{
    return Currency(rawFromScaled(static_cast<long double>(a.raw_) * factor));
}

Currency operator/(Currency a, Currency b)
{
    // The scale would cancel in the quotient, so the numerator is multiplied by it first: 1.00 /
    // 3.00 is 100000000 / 30000 = 3333, or 0.3333.
    return Currency(narrow(divideHalfEven(Wide{a.raw_} * Currency::Scale, b.raw_)));
}

Currency operator/(Currency a, double divisor)
{
    // Without this test a zero divisor would surface as an overflow error from rawFromScaled.
    if (divisor == 0.0)
        throw std::domain_error("currency division by zero");
    return Currency(rawFromScaled(static_cast<long double>(a.raw_) / divisor));
}

std::ostream& operator<<(std::ostream& out, Currency value)
{
    const Wide raw = value.raw();
    const Wide magnitude = raw < 0 ? -raw : raw;
    const auto units = static_cast<unsigned long long>(magnitude / Currency::Scale);
    const auto fraction = static_cast<unsigned>(magnitude % Currency::Scale);
    char decimals[5] = {};
    // Fills the four decimals from the right, keeping leading zeros: raw 125 prints as 0.0125. The
    // fifth element stays zero and ends the string.
    for (int i = 3, rest = static_cast<int>(fraction); i >= 0; --i, rest /= 10)
        decimals[i] = static_cast<char>('0' + rest % 10);
    return out << (raw < 0 ? "-" : "") << units << '.' << decimals;
}

}  // namespace qem::text
