#pragma once
// A finite number as its significant decimal digits, the form in which the formatting routines
// round and lay out values: value = ±0.d1d2d3... × 10^exponent.

#include "platform/text/currency.h"

#include <string>

namespace qem::text {

struct DecimalDigits {
    // A double carries at most 18 significant digits into formatting; it must be finite.
    static DecimalDigits fromDouble(double value);
    static DecimalDigits fromCurrency(Currency value);

    // Keeps min(precision, exponent + decimals) digits, rounding the first dropped digit's half
    // away from zero; a value rounded away to nothing becomes a positive zero.
    void round(int precision, int decimals);

    bool isZero() const { return digits.empty(); }

    // The digit at `index` of `digits`, '0' beyond either end (a leading or trailing zero).
    char digitAt(int index) const
    {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int exponent = 0;
};

// Integer digits with `separator` between each group of three, counted from the right.
std::string groupThousands(const std::string& integerDigits, const std::string& separator);

}  // namespace qem::text
