#pragma once
// The regional settings of the tests that format or read numbers the other way round: "." groups
// the thousands and "," is the decimal separator ("1.234,50").

#include "platform/text/regionalsettings.h"

namespace qem::text {

inline RegionalSettings commaDecimals()
{
    RegionalSettings settings;
    settings.thousandSeparator = ".";
    settings.decimalSeparator = ",";
    return settings;
}

}  // namespace qem::text
