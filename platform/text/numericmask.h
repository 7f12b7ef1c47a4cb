#pragma once
// Numbers laid out by a display mask, as the reports' fields and FORMATNUMERIC write them:
// "##,###.00" gives "1,234.50", "R##,###.00" gives "R1,234.50", "0.000" gives "0.125".
//
// The mask's number runs from its first digit placeholder to its last (a '.' directly in front of
// the first belongs to it: ".00"); the text before and after it is written as it stands.
//   '0'  a digit always written; '#' a digit written only when significant. Integer digits
//        beyond the placeholders are all written; the count of placeholders from the first '0'
//        before the point is the least count of integer digits.
//   ','  anywhere among the integer placeholders: integer digits grouped in threes with the
//        regional thousands separator.
//   '.'  the regional decimal separator; the placeholders after it are the decimals, those from
//        the last '0' on written only as far as they are not trailing zeros. The separator goes
//        when no decimal follows it.
// Any other character inside the number is ignored. The value is rounded to the decimals, halves
// away from zero: a double as its 15 significant digits show it (2.675 gives "2.68"), money
// exactly. A negative value with a nonzero text gets "-" in front of everything ("-R1,234.50");
// one that rounds to zero has no sign. A value that is not finite gives the empty text, and a
// mask without a placeholder gives the mask itself.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <string>
#include <string_view>

namespace qem::text {

std::string formatNumeric(std::string_view mask, double value,
                          const RegionalSettings& settings = RegionalSettings::current());
std::string formatNumeric(std::string_view mask, Currency value,
                          const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
