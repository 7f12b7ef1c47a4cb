/*
 * Breaks a number into significant decimal digits and an exponent, and rounds it in that form.
 * Doubles go through printf text and money through its raw integer, and both end in trimZeros,
 * which restores the form without outer zeros that isZero and round count on. Rounding works on
 * the digit characters, so a carry can lengthen the integer part and raise the exponent.
 */
#include "platform/text/decimaldigits.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qem::text {
namespace {

constexpr int MaxDoubleDigits = 18;

void trimZeros(DecimalDigits& number)
{
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // All zeros collapse to the default value, which also drops a minus sign.
        number = DecimalDigits{};
        return;
    }
    number.digits.erase(0, first);
    // Each leading zero removed brings the first digit one place nearer the point: "0125" with
    // exponent 3 and "125" with exponent 2 are the same 12.5. Trailing zeros carry no weight and
    // need no adjustment.
    number.exponent -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

}  // namespace

DecimalDigits DecimalDigits::fromDouble(double value)
{
    DecimalDigits number;
    if (value == 0.0)
        return number;
    // "%.17e" gives exactly 18 significant digits, correctly rounded: d.ddddddddddddddddde±x
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", MaxDoubleDigits - 1, value);
    std::string_view view(text);
    number.negative = view.front() == '-';
    if (number.negative)
        view.remove_prefix(1);
    const auto ePos = view.find('e');
    number.digits.push_back(view[0]);
    number.digits.append(view.substr(2, ePos - 2));
    // printf puts one digit before the point and this form puts none, hence the added 1: 12.5
    // prints as 1.25...e+01 and becomes "125" with exponent 2. The offset of e was found after the
    // minus was cut off, so the sign is added back.
    number.exponent = std::atoi(text + (number.negative ? 1 : 0) + ePos + 1) + 1;
    trimZeros(number);
    return number;
}

DecimalDigits DecimalDigits::fromCurrency(Currency value)
{
    DecimalDigits number;
    const std::int64_t raw = value.raw();
    number.negative = raw < 0;
    // Built from the unsigned magnitude so that the most negative value stays exact.
    unsigned long long magnitude = number.negative ? 0ULL - static_cast<unsigned long long>(raw)
                                                   : static_cast<unsigned long long>(raw);
    number.digits = std::to_string(magnitude);
    // The last four raw digits are decimals: 125000 has six digits and gets exponent 2, while raw
    // 5 gets -3, which is 0.0005.
    number.exponent = static_cast<int>(number.digits.size()) - 4;
    trimZeros(number);
    return number;
}

void DecimalDigits::round(int precision, int decimals)
{
    if (isZero())
        return;
    const int keep = std::min(precision, exponent + decimals);
    // Zero is not negative here: 0.05 to one decimal keeps no digits, yet its 5 still rounds up to
    // 0.1. Below zero even the first digit lies past the rounding place, as with 0.004 to one
    // decimal.
    if (keep < 0) {
        *this = DecimalDigits{};
        return;
    }
    if (keep >= static_cast<int>(digits.size()))
        return;
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        // Nines turn to zeros until a digit can take the carry. If none can, a new leading 1 is
        // added: 9.996 to two decimals goes from "999" to "1000" with exponent 2, which is 10.
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    trimZeros(*this);
}

std::string groupThousands(const std::string& integerDigits, const std::string& separator)
{
    std::string grouped;
    const std::size_t length = integerDigits.size();
    for (std::size_t i = 0; i < length; ++i) {
        // A separator goes in where a multiple of three digits remains, but never before the first
        // digit, so "123" stays whole and "1234" is split after the 1.
        if (i > 0 && (length - i) % 3 == 0)
            grouped += separator;
        grouped += integerDigits[i];
    }
    return grouped;
}

}  // namespace qem::text
