#pragma once
// Reading numbers and money from text with the regional decimal separator: optional blanks
// around, an optional sign, digits with at most one decimal separator, an optional exponent
// ("1.5E3"); no thousands separators. The try forms give nothing for a text that is not a number;
// the others throw ConvertError with the run time's message.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace qem::text {

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<double> tryStrToFloat(std::string_view text,
                                    const RegionalSettings& settings = RegionalSettings::current());
double strToFloat(std::string_view text, const RegionalSettings& settings = RegionalSettings::current());

// Whole numbers as the run time reads them: optional blanks around, an optional sign and decimal
// digits, within 32 bits.
std::optional<int> tryStrToInt(std::string_view text);
int strToInt(std::string_view text);

// Digits past the fourth decimal round halves to even; an amount out of range is not a number.
std::optional<Currency> tryStrToCurr(std::string_view text,
                                     const RegionalSettings& settings = RegionalSettings::current());
Currency strToCurr(std::string_view text, const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
