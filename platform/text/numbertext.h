#pragma once
// The number texts that reports print and the till shows: the number format (integer digits
// grouped in threes) with a fixed count of decimals, the value first rounded to a count of
// significant digits and written in scientific notation when it has more integer digits.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <string>

namespace qem::text {

// Reports round to 8 significant digits unless a report names another precision.
inline constexpr int ReportPrecision = 8;

std::string numberText(double value, int decimals, int precision = ReportPrecision,
                       const RegionalSettings& settings = RegionalSettings::current());

// Money with the regional count of currency decimals.
std::string moneyText(Currency value, int precision = ReportPrecision,
                      const RegionalSettings& settings = RegionalSettings::current());

// An amount shown to the cashier: the currency symbol, two blanks and every digit of the money.
std::string cashierAmountText(Currency value, const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
