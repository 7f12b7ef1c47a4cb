#pragma once
// Dates and times as text by format patterns, with the separators and AM/PM texts of the
// regional settings. Pattern letters (any case; a run of one letter is one field):
//   d dd  day          m mm  month (minutes when the letter before was an hour)   yy yyyy  year
//   h hh  hour (on the 12-hour clock when the first 'a' after it starts an am/pm marker)
//   n nn  minute       s ss  second       z zz zzz  milliseconds with at least that many digits
//   am/pm  "am"/"pm" in the case written    a/p  "a"/"p"    ampm  the regional AM/PM texts
//   /  the date separator    :  the time separator    "..." or '...'  literal text
// Every other character stands for itself. Day and month names are not written: "mmm" and
// "ddd" give numbers.

#include "platform/clock/localdatetime.h"
#include "platform/text/regionalsettings.h"

#include <string>
#include <string_view>

namespace qem::text {

std::string formatDateTime(std::string_view pattern, clock::LocalDateTime value,
                           const RegionalSettings& settings = RegionalSettings::current());

// The short date and long time texts of the regional settings.
std::string dateToStr(clock::LocalDateTime value, const RegionalSettings& settings = RegionalSettings::current());
std::string timeToStr(clock::LocalDateTime value, const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
