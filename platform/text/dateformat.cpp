/*
 * Writes a date and time by walking a pattern from left to right. Each step consumes a quoted
 * stretch, an am/pm marker or a run of one character, and appends its text to the output. Two
 * letters depend on their surroundings: an 'm' looks back at the last letter handled to choose
 * month or minute, and an hour looks ahead for a marker to choose its clock. The short date and
 * long time functions just supply a pattern from the settings.
 */
#include "platform/text/dateformat.h"

#include <cctype>
#include <cstdio>

namespace qem::text {
namespace {

char upper(char c)
{
    // std::toupper is undefined for a negative char, hence the cast through unsigned char.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (upper(text[i]) != upper(prefix[i]))
            return false;
    }
    return true;
}

// The width is a minimum: shorter values are padded with zeros and longer ones are never cut.
std::string number(int value, int minimumDigits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", minimumDigits, value);
    return text;
}

// An hour is on the 12-hour clock when the first 'a' after it outside quotes begins an am/pm
// marker; the search ends at the next hour.
bool twelveHourMarkerFollows(std::string_view rest)
{
    bool betweenQuotes = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = upper(rest[i]);
        if (c == '"' || c == '\'') {
            betweenQuotes = !betweenQuotes;
        } else if (c == 'H') {
            return false;
        } else if (c == 'A' && !betweenQuotes) {
            const std::string_view tail = rest.substr(i);
            // The first unquoted 'a' settles the matter, so a literal 'a' ahead of a real marker
            // leaves the hour on the 24-hour clock.
            return startsWithNoCase(tail, "am/pm") || startsWithNoCase(tail, "a/p") || startsWithNoCase(tail, "ampm");
        }
    }
    return false;
}

// Serves one write call, because the output and the last letter build up as it runs. It keeps a
// reference to the settings, which must outlive it.
class DateTimeWriter {
public:
    DateTimeWriter(clock::LocalDateTime value, const RegionalSettings& settings)
        : parts_(clock::splitLocalDateTime(value)), settings_(settings)
    {
    }

    std::string write(std::string_view pattern)
    {
        std::size_t i = 0;
        while (i < pattern.size()) {
            const char c = pattern[i];
            if (c == '"' || c == '\'') {
                const std::size_t end = pattern.find(c, i + 1);
                // An opening quote with no partner takes the rest of the pattern as literal text.
                // Quoted text skips the token handling below, so it does not change what a later
                // 'm' means.
                out_.append(pattern.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
                i = end == std::string_view::npos ? pattern.size() : end + 1;
                continue;
            }
            char token = upper(c);
            if (token >= 'A' && token <= 'Z') {
                // Separators are not letters and leave the last token alone, so in "hh:mm" the 'm'
                // still follows the hour and means minutes. The token is then stored as 'N', so
                // another 'm' run after it means the month again.
                if (token == 'M' && lastToken_ == 'H')
                    token = 'N';
                lastToken_ = token;
            }
            if (token == 'A') {
                // The marker is consumed whole, otherwise the 'm' in "am/pm" would be written as a
                // month.
                i += writeMarker(pattern.substr(i));
                continue;
            }
            // A run is of the very same character: "Hh" is two hours.
            std::size_t count = 1;
            while (i + count < pattern.size() && pattern[i + count] == c)
                ++count;
            writeToken(c, token, static_cast<int>(count), pattern.substr(i + count));
            i += count;
        }
        return out_;
    }

private:
    void writeToken(char c, char token, int count, std::string_view rest)
    {
        switch (token) {
        // A run of three also gives the full year: 1905 is "05" for "yy" and "1905" for "yyy".
        case 'Y': out_ += count <= 2 ? number(parts_.year % 100, 2) : number(parts_.year, 4); break;
        case 'M': out_ += number(parts_.month, count == 1 ? 1 : 2); break;
        case 'D': out_ += number(parts_.day, count == 1 ? 1 : 2); break;
        case 'H': {
            int hour = parts_.hour;
            if (twelveHourMarkerFollows(rest)) {
                // Midnight and noon both leave 0 here and must read 12, while 15 becomes 3.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out_ += number(hour, count == 1 ? 1 : 2);
            break;
        }
        case 'N': out_ += number(parts_.minute, count == 1 ? 1 : 2); break;
        case 'S': out_ += number(parts_.second, count == 1 ? 1 : 2); break;
        case 'Z': out_ += number(parts_.millisecond, count < 3 ? count : 3); break;
        // A run of separators writes the regional text once, so "dd//mm" shows a single one.
        case '/': out_ += settings_.dateSeparator; break;
        case ':': out_ += settings_.timeSeparator; break;
        // Other characters are repeated as often as they occurred, in the case the pattern gave
        // them.
        default: out_.append(static_cast<std::size_t>(count), c); break;
        }
    }

    // Writes an am/pm marker and returns the pattern characters it used; a lone 'a' is literal.
    std::size_t writeMarker(std::string_view tail)
    {
        // Noon counts as afternoon and midnight does not.
        const bool afternoon = parts_.hour >= 12;
        if (startsWithNoCase(tail, "am/pm")) {
            // Offset 3 of "am/pm" is its "pm" half, and copying from the pattern keeps the letter
            // case.
            out_.append(tail.substr(afternoon ? 3 : 0, 2));
            return 5;
        }
        if (startsWithNoCase(tail, "a/p")) {
            out_ += tail[afternoon ? 2 : 0];
            return 3;
        }
        if (startsWithNoCase(tail, "ampm")) {
            out_ += afternoon ? settings_.timePM : settings_.timeAM;
            return 4;
        }
        out_ += tail.front();
        // One character is used, so whatever follows the 'a' is still read as pattern.
        return 1;
    }

    clock::DateTimeParts parts_;
    const RegionalSettings& settings_;
    std::string out_;
    char lastToken_ = 0;
};

}  // namespace

std::string formatDateTime(std::string_view pattern, clock::LocalDateTime value, const RegionalSettings& settings)
{
    return DateTimeWriter(value, settings).write(pattern);
}

std::string dateToStr(clock::LocalDateTime value, const RegionalSettings& settings)
{
    return formatDateTime(settings.shortDateFormat, value, settings);
}

std::string timeToStr(clock::LocalDateTime value, const RegionalSettings& settings)
{
    return formatDateTime(settings.longTimeFormat, value, settings);
}

}  // namespace qem::text
