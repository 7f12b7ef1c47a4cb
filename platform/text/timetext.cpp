/*
 * Reads times and dates back from text by the regional settings. strToTime first takes off an AM
 * or PM marker, then splits the rest into numbers and checks their ranges. strToDateTime splits at
 * the first blank, orders the date numbers by the short date format and hands the remainder to
 * strToTime. Text that does not fit gives an empty optional rather than an exception.
 */
#include "platform/text/timetext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qem::text {
namespace {

// Removes blanks only, not tabs, and returns a view into the caller's characters, which must
// outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// An empty suffix never matches; otherwise an empty marker in the settings would fit any text. The
// casts are needed because toupper is undefined for negative char values.
bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    return !suffix.empty() && text.size() >= suffix.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Unsigned numbers between separators; nothing when a part is empty or not all digits.
std::optional<std::vector<int>> numbers(std::string_view text, std::string_view separator)
{
    // An empty separator would be found at position 0 each time without shortening the text, and
    // the loop below would not end.
    if (separator.empty())
        return std::nullopt;
    std::vector<int> values;
    while (true) {
        const auto end = text.find(separator);
        const auto part = trimmed(text.substr(0, end));
        int value = 0;
        // from_chars stops at the first character that is no digit, so the end is compared too: "8
        // o'clock" is refused and not read as 8. A number too large for int sets the error. A
        // leading minus is accepted by from_chars, hence the test for negative values.
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || last != part.data() + part.size() || value < 0)
            return std::nullopt;
        values.push_back(value);
        // The last part has no separator behind it. After a trailing separator, as in "08:", one
        // more pass finds an empty part and refuses the text.
        if (end == std::string_view::npos)
            return values;
        text.remove_prefix(end + separator.size());
    }
}

// Positions of day, month and year in the short date format, by the order their letters come.
std::array<char, 3> dateOrder(std::string_view format)
{
    // Only the first of each letter counts, so "dd.mm.yyyy" gives d, m, y.
    std::string order;
    for (const char c : format) {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((letter == 'd' || letter == 'm' || letter == 'y') && order.find(letter) == std::string::npos)
            order += letter;
    }
    // A format that lacks one of the letters falls back to year, month, day.
    if (order.size() != 3)
        return {'y', 'm', 'd'};
    return {order[0], order[1], order[2]};
}

}  // namespace

std::optional<std::chrono::seconds> strToTime(std::string_view text, const RegionalSettings& settings)
{
    text = trimmed(text);
    int afternoon = -1;  // no marker
    // The markers of the settings are tried before the English ones, and the first match ends the
    // search. With timePM "nm", "08.15.32 nm" is an afternoon time, and "PM" is still understood.
    for (const auto& [marker, pm] :
         {std::pair{std::string_view(settings.timePM), 1}, std::pair{std::string_view(settings.timeAM), 0},
          std::pair{std::string_view("PM"), 1}, std::pair{std::string_view("AM"), 0}}) {
        if (endsWithNoCase(text, marker)) {
            afternoon = pm;
            text = trimmed(text.substr(0, text.size() - marker.size()));
            break;
        }
    }
    const auto parts = numbers(text, settings.timeSeparator);
    // The size is tested before the elements are read, so a missing minute is never accessed. The
    // hour waits, since its range depends on the marker.
    if (!parts || parts->size() < 2 || parts->size() > 3 || (*parts)[1] > 59 ||
        (parts->size() == 3 && (*parts)[2] > 59))
        return std::nullopt;
    int hour = (*parts)[0];
    if (afternoon >= 0) {
        // A marker belongs to the 12-hour clock, so both 0 and 13 are refused with one.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon is added: 12:30 AM is 0:30, 12:30 PM
        // is 12:30 and 1:58 PM is 13:58.
        hour = hour % 12 + (afternoon == 1 ? 12 : 0);
    }
    if (hour > 23)
        return std::nullopt;
    return std::chrono::hours(hour) + std::chrono::minutes((*parts)[1]) +
           std::chrono::seconds(parts->size() == 3 ? (*parts)[2] : 0);
}

std::optional<clock::LocalDateTime> strToDateTime(std::string_view text, const RegionalSettings& settings)
{
    text = trimmed(text);
    // Only the first blank splits, so a marker stays with the time: "2009/06/22 08:15:32 AM"
    // leaves "08:15:32 AM".
    const auto blank = text.find(' ');
    const auto datePart = text.substr(0, blank);
    const auto timePart = blank == std::string_view::npos ? std::string_view{} : trimmed(text.substr(blank + 1));

    const auto date = numbers(datePart, settings.dateSeparator);
    if (!date || date->size() != 3)
        return std::nullopt;
    clock::DateTimeParts parts;
    const auto order = dateOrder(settings.shortDateFormat);
    // The number at each position belongs to the letter at that position: "22.06.2009" under
    // "dd.mm.yyyy" sets day 22, month 6, year 2009. A year below 100 falls in this century, so 09
    // is 2009 and 99 is 2099.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int value = (*date)[i];
        if (order[i] == 'd')
            parts.day = value;
        else if (order[i] == 'm')
            parts.month = value;
        else
            parts.year = value < 100 ? 2000 + value : value;
    }

    // The text was trimmed, so the time is empty only when there was no blank at all; a date alone
    // means midnight.
    if (!timePart.empty()) {
        const auto time = strToTime(timePart, settings);
        if (!time)
            return std::nullopt;
        // The casts cut off the remainder: 20:15:32 is 72,932 seconds, which is 1,215 whole
        // minutes; modulo 60 that leaves minute 15, and the difference leaves 32 seconds.
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(*time);
        parts.hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(*time).count());
        parts.minute = static_cast<int>(minutes.count() % 60);
        parts.second = static_cast<int>((*time - minutes).count());
    } else {
        parts.hour = parts.minute = parts.second = 0;
    }
    parts.millisecond = 0;

    // Day and month have not been checked against the calendar here. An invalid_argument from
    // makeLocalDateTime becomes an empty result; other exceptions pass through.
    try {
        return makeLocalDateTime(parts);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace qem::text
