#pragma once
// Times and moments read back from the regional texts that dateformat.h writes and that a
// cashier types.

#include "platform/clock/localdatetime.h"
#include "platform/text/regionalsettings.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace qem::text {

// Hours, minutes and optional seconds with the regional time separator, then an optional AM or
// PM marker (the settings' texts or "AM"/"PM", in any case); blanks around the parts are
// allowed. Nothing for any other text.
std::optional<std::chrono::seconds> strToTime(std::string_view text,
                                              const RegionalSettings& settings = RegionalSettings::current());

// A date and time as the preset price form stores them: the short date in the order of
// ShortDateFormat with the date separator, a blank, then a time as strToTime reads it (none is
// midnight). Nothing when the text names no valid moment. A two-digit year is taken in 2000..2099.
std::optional<clock::LocalDateTime> strToDateTime(std::string_view text,
                                                  const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
