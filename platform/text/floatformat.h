#pragma once
// Numbers and money as text, with the separators and currency of the regional settings.
//
// The value is first rounded (halves away from zero) to `precision` significant digits or to
// `digits` decimals, whichever keeps fewer digits, then laid out:
//  - Fixed:    "-1234.50"  exactly `digits` decimals, missing ones filled with zeros;
//  - Number:   "-1,234.50" as Fixed, integer digits grouped in threes;
//  - Currency: as Number, placed with the currency symbol by the currency formats;
//  - General:  "1234.5"    the shortest text, no trailing zeros ("plain").
// Fixed, Number and Currency switch to scientific notation ("1.2345679E9") when the value has more
// integer digits than the precision; General does so as well, and below 0.0001.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <string>

namespace qem::text {

enum class FloatFormat { General, Fixed, Number, Currency };

// precision is taken as 1 to 18, digits as 0 to 18.
std::string floatToStrF(double value, FloatFormat format, int precision, int digits,
                        const RegionalSettings& settings = RegionalSettings::current());
std::string floatToStrF(Currency value, FloatFormat format, int precision, int digits,
                        const RegionalSettings& settings = RegionalSettings::current());

// General format with 15 significant digits (a double) or every digit (money).
std::string floatToStr(double value, const RegionalSettings& settings = RegionalSettings::current());
std::string currToStr(Currency value, const RegionalSettings& settings = RegionalSettings::current());

// Money rounded to the regional currency decimals: what writing it in fixed notation with those
// decimals and reading it back gives.
Currency roundToCurrencyDecimals(Currency value, const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
