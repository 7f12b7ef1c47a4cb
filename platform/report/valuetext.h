#pragma once
// A field's or expression's value as a report prints it: numbers through the item's display mask
// when it has one, otherwise as the value's own text; a blank or a number that is not finite (a
// division by zero) prints nothing.

#include "platform/db/value.h"
#include "platform/text/regionalsettings.h"

#include <string>
#include <string_view>

namespace qem::report {

std::string valueText(const db::Value& value, std::string_view mask, const text::RegionalSettings& settings);

}  // namespace qem::report
