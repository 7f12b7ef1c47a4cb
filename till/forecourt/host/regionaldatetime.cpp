/*
 * Turns a text into a local date-time in stages: the part before the first blank is the date, and
 * the rest is the time with its optional marker. The same number splitter serves both halves, so
 * they share one strict rule for digits and separators. The order of the letters in the short date
 * format decides which number is day, month or year. A stage that fails ends the parse with
 * nothing, and an invalid_argument from makeLocalDateTime becomes nothing too.
 */
#include "till/forecourt/host/regionaldatetime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::till::forecourt::host {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Unsigned numbers between separators; nothing when a part is empty or not all digits.
std::optional<std::vector<int>> numbers(std::string_view text, std::string_view separator)
{
    // find matches an empty separator at position 0, so it could never split a text.
    if (separator.empty())
        return std::nullopt;
    std::vector<int> values;
    while (true) {
        const auto end = text.find(separator);
        // After the last separator end is npos, and substr then takes the whole remainder.
        const auto part = trimmed(text.substr(0, end));
        int value = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars takes a leading minus and stops at the first other character, so "-5" fails
        // on its value and "12a" on `last`; a number too large for int fails on `error`.
        if (part.empty() || error != std::errc() || last != part.data() + part.size() || value < 0)
            return std::nullopt;
        values.push_back(value);
        if (end == std::string_view::npos)
            return values;
        text.remove_prefix(end + separator.size());
    }
}

bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    // An empty marker would match every text; the size test keeps the start of the comparison
    // inside the text.
    if (suffix.empty() || text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

// Positions of day, month and year in the short date format, by the order their letters come.
std::array<char, 3> dateOrder(std::string_view format)
{
    std::string order;
    for (const char c : format) {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only a letter's first occurrence counts: "dd/MM/yyyy" gives d, m, y.
        if ((letter == 'd' || letter == 'm' || letter == 'y') && order.find(letter) == std::string::npos)
            order += letter;
    }
    // A format that lacks one of the three letters is read as year, month, day.
    if (order.size() != 3)
        return {'y', 'm', 'd'};
    return {order[0], order[1], order[2]};
}

}  // namespace

std::optional<clock::LocalDateTime> parseRegionalDateTime(std::string_view text, const text::RegionalSettings& settings)
{
    text = trimmed(text);
    const auto blank = text.find(' ');
    const auto datePart = text.substr(0, blank);
    auto timePart = blank == std::string_view::npos ? std::string_view{} : trimmed(text.substr(blank + 1));

    const auto date = numbers(datePart, settings.dateSeparator);
    if (!date || date->size() != 3)
        return std::nullopt;
    clock::DateTimeParts parts;
    const auto order = dateOrder(settings.shortDateFormat);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int value = (*date)[i];
        if (order[i] == 'd')
            parts.day = value;
        else if (order[i] == 'm')
            parts.month = value;
        else
            parts.year = value < 100 ? 2000 + value : value;
    }

    if (!timePart.empty()) {
        int pm = -1;  // no marker
        // The region's own markers are tried before the plain ones, and the first match ends the
        // search.
        for (const auto& [marker, isPm] : {std::pair{std::string_view(settings.timePM), 1},
                                           std::pair{std::string_view(settings.timeAM), 0},
                                           std::pair{std::string_view("PM"), 1}, std::pair{std::string_view("AM"), 0}}) {
            if (endsWithNoCase(timePart, marker)) {
                pm = isPm;
                timePart = trimmed(timePart.substr(0, timePart.size() - marker.size()));
                break;
            }
        }
        const auto time = numbers(timePart, settings.timeSeparator);
        if (!time || time->size() < 2 || time->size() > 3)
            return std::nullopt;
        parts.hour = (*time)[0];
        parts.minute = (*time)[1];
        parts.second = time->size() == 3 ? (*time)[2] : 0;
        if (pm >= 0) {
            if (parts.hour < 1 || parts.hour > 12)
                return std::nullopt;
            // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
            parts.hour = parts.hour % 12 + (pm == 1 ? 12 : 0);
        }
    } else {
        // A date alone means midnight.
        parts.hour = parts.minute = parts.second = 0;
    }
    parts.millisecond = 0;

    try {
        return makeLocalDateTime(parts);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace qem::till::forecourt::host
