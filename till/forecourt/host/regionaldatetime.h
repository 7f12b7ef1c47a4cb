#pragma once
// A date and time typed or written in the regional formats, as the preset price form stores
// them: the short date in the order of ShortDateFormat with the date separator, a blank, then
// hours, minutes and optional seconds with the time separator and an optional AM/PM marker.

#include "platform/clock/localdatetime.h"
#include "platform/text/regionalsettings.h"

#include <optional>
#include <string_view>

namespace qem::till::forecourt::host {

// Nothing when the text names no valid moment. A two-digit year is taken in 2000..2099.
std::optional<clock::LocalDateTime> parseRegionalDateTime(
    std::string_view text, const text::RegionalSettings& settings = text::RegionalSettings::current());

}  // namespace qem::till::forecourt::host
