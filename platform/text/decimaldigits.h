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

    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int exponent = 0;
};

}  // namespace qem::text
