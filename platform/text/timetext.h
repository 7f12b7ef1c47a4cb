#pragma once
// A time of day read back from the long time text that timeToStr (dateformat.h) writes.

#include "platform/text/regionalsettings.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace qem::text {

// Hours, minutes and optional seconds with the regional time separator, then an optional AM or
// PM text of the settings (in any case). Nothing for any other text.
std::optional<std::chrono::seconds> strToTime(std::string_view text,
                                              const RegionalSettings& settings = RegionalSettings::current());

}  // namespace qem::text
