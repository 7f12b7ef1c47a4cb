#pragma once
// The columns and number texts of the till's printed reports. A column is filled with blanks to
// exactly its width in characters and never cut, so a long text pushes the rest of the line to the right;
// where a report cuts a text first, it says so. Separators and currency decimals come from the
// regional settings.

#include "platform/fieldtext/fieldtext.h"
#include "platform/text/currency.h"
#include "platform/text/padding.h"
#include "till/reports/reportrange.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qem::till::reports {

inline constexpr std::string_view ReportRule = "----------------------------------------";
inline constexpr std::string_view ReportGap = "  ";

// ReportPadRight (left-aligned) and ReportPadLeft (right-aligned) fill a column
// (platform/text/padding.h); a text as long as the width or longer comes back unchanged. A field
// is read as text by fieldText (platform/fieldtext/fieldtext.h).

// The columns joined by one blank each.
std::string joinColumns(std::initializer_list<std::string> columns);
// The text's first `count` characters.
std::string cutTo(std::string_view text, int count);

// Every significant digit a double holds, for the columns printed without rounding.
inline constexpr int FullPrecision = 15;

// Rounded to `precision` significant digits, `decimals` decimals, integer digits grouped in threes;
// scientific notation when the value has more integer digits than the precision.
std::string grouped(double value, int precision, int decimals);
// The same without grouping.
std::string fixed(double value, int precision, int decimals);
// Money grouped with the regional currency decimals and every integer digit.
std::string money(text::Currency value);
// Money with `decimals` decimals and every integer digit, grouped in threes or not.
std::string groupedMoney(text::Currency value, int decimals);
std::string fixedMoney(text::Currency value, int decimals);
// The shortest text of the value: 12 as "12", 12.5 as "12.5".
std::string plain(double value);
// Rounded to the nearest whole number.
std::string whole(double value);

// "Shift " + from + " - " + to: the shifts a report covers.
std::string shiftRangeLine(const ReportRange& range);

}  // namespace qem::till::reports
