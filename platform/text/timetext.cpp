#include "platform/text/timetext.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace qem::text {
namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::chrono::seconds> strToTime(std::string_view text, const RegionalSettings& settings)
{
    int afternoon = -1;  // no marker
    for (const auto& [marker, pm] : {std::pair{std::string_view(settings.timeAM), 0},
                                     std::pair{std::string_view(settings.timePM), 1}}) {
        if (!marker.empty() && text.size() > marker.size() &&
            sameLetters(text.substr(text.size() - marker.size()), marker)) {
            afternoon = pm;
            text.remove_suffix(marker.size());
            break;
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::vector<int> parts;
    for (std::string_view rest = text;;) {
        const auto separator = rest.find(settings.timeSeparator);
        const std::string_view digits = rest.substr(0, separator);
        int value = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (separator == std::string_view::npos || settings.timeSeparator.empty())
            break;
        rest.remove_prefix(separator + settings.timeSeparator.size());
    }
    if (parts.size() < 2 || parts.size() > 3 || parts[1] > 59 || (parts.size() == 3 && parts[2] > 59))
        return std::nullopt;
    int hour = parts[0];
    if (afternoon >= 0) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (afternoon == 1 ? 12 : 0);
    }
    if (hour > 23)
        return std::nullopt;
    return std::chrono::hours(hour) + std::chrono::minutes(parts[1]) +
           std::chrono::seconds(parts.size() == 3 ? parts[2] : 0);
}

}  // namespace qem::text
