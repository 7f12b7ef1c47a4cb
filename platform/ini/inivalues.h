#pragma once
// How numbers are spelled in settings files, as the suite's programs have always read and written
// them.

#include <optional>
#include <string>
#include <string_view>

namespace qem::ini {

// Decimal, or hexadecimal as "$1A" or "0x1A", with an optional sign. Nothing else: no blanks, no
// trailing text. A decimal outside int fails; a hexadecimal of up to 32 bits wraps into int
// ("$FFFFFFFF" is -1).
std::optional<int> parseInteger(std::string_view text);

// A finite number with '.' as the decimal point and an optional exponent.
std::optional<double> parseFloat(std::string_view text);

// Up to 15 significant digits, no trailing zeros, an exponent only for very large or small values
// ("0.1", "100", "1E20", "1.5E-7").
std::string formatFloat(double value);

}  // namespace qem::ini
