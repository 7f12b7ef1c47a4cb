#pragma once
// A field read "as text", as the station's printed reports show it: a date in the regional short
// date format, a time in the long time format, a floating number in its shortest text (12 as "12",
// 12.5 as "12.5"), a logical as "True" or "False", a blank field as the empty text.

#include "platform/db/field.h"

#include <string>

namespace qem::fieldtext {

std::string fieldText(const db::Field& field);

}  // namespace qem::fieldtext
