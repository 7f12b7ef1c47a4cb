#pragma once
// Money: a signed 64-bit count of ten-thousandths of the currency unit. Products and quotients keep
// four decimals with halves rounded to even, and so does a floating value that becomes money.
// Results outside the range throw std::overflow_error; a division by zero throws std::domain_error.

#include <compare>
#include <cstdint>
#include <iosfwd>

namespace qem::text {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static Currency fromUnits(std::int64_t wholeUnits);
    // Throws std::overflow_error for a value out of range, infinity or NaN.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;

    // Halves away from zero, as writing the value with that many decimals does.
    Currency roundedTo(int decimals) const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator*(Currency a, double factor);
    friend Currency operator*(double factor, Currency a) { return a * factor; }
    friend Currency operator/(Currency a, Currency b);
    friend Currency operator/(Currency a, double divisor);

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}

    std::int64_t raw_ = 0;
};

// Plain decimal text with four decimals ("-12.3400"), for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, Currency value);

}  // namespace qem::text
