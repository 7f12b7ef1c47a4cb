#pragma once
// How a pump file spells each kind of value: Booleans as 1 and 0, numbers as decimal text, money
// and litres as floating-point text with '.'. A text that is not a value of the kind reads as
// nothing, so the reader's default applies; reading never throws.

#include "platform/text/currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace qem::domain::pumpfile {

template <typename T>
std::optional<T> parsePumpValue(std::string_view text);

// Any integer but 0 is true, as the suite's programs have always read their flags.
template <>
std::optional<bool> parsePumpValue<bool>(std::string_view text);
template <>
std::optional<int> parsePumpValue<int>(std::string_view text);
template <>
std::optional<double> parsePumpValue<double>(std::string_view text);
// Rounded to four decimals, halves to even; an amount out of range reads as nothing.
template <>
std::optional<text::Currency> parsePumpValue<text::Currency>(std::string_view text);
template <>
std::optional<std::string> parsePumpValue<std::string>(std::string_view text);

std::string formatPumpValue(bool value);
std::string formatPumpValue(int value);
std::string formatPumpValue(double value);
std::string formatPumpValue(text::Currency value);  // exact: "12.5", "-0.0001", "0"
std::string formatPumpValue(const std::string& value);

}  // namespace qem::domain::pumpfile
