#pragma once
// The number texts and closing lines the report's sections share.

#include "platform/db/moneyfield.h"
#include "platform/text/currency.h"

#include <string>
#include <string_view>

namespace qem::till::shift::close {

// Significant digits of a product or attendant code.
inline constexpr int CodePrecision = 13;
// Significant digits of a quantity.
inline constexpr int QuantityPrecision = 3;

// Money in number format with the regional currency decimals and every digit of the amount.
std::string amountText(text::Currency value);
// A number in number format rounded to `precision` significant digits, no decimals.
std::string wholeNumber(double value, int precision);
// The amount rounded to four decimals with as many decimals as it needs, no thousands separator.
std::string plainAmount(text::Currency value);
// A money field of the current row.
using db::moneyOf;

// "Total " and the sum's money text right-aligned in 34: a 40-column total.
std::string totalLine(text::Currency sum);
// The label, the currency symbol, `gap` blanks and the money text, right-aligned in `width`.
std::string symbolTotalLine(std::string_view label, text::Currency amount, int width = 40, int gap = 2);

}  // namespace qem::till::shift::close
