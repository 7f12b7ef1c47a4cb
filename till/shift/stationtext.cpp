/*
 * Turns UTF-8 text into single station bytes: decode takes one character at a time from the input,
 * stationByte maps it, and stationTextLines does this line by line and adds the line ends.
 */
#include "till/shift/stationtext.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qem::shift {
namespace {

constexpr char Unknown = '?';
constexpr std::string_view LineEnd = "\r\n";

// The characters the set places at 0x80 to 0x9F (0 where it places none).
constexpr std::array<char32_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char stationByte(char32_t character)
{
    // These ranges have the same numbers in both sets. U+0080 to U+009F are left out, so they find
    // no match in the table and become '?'.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] != 0 && HighControls[i] == character)
            return static_cast<char>(0x80 + i);
    return Unknown;
}

// The character that starts at `at`, and where the next one starts; nothing for a stray byte.
std::optional<char32_t> decode(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return lead;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Each following byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC, which
    // stationByte finds at index 0 and returns as 0x80.
    for (int i = 0; i < more; ++i) {
        // The offending byte is not consumed, so it is decoded afresh on the next call: C3
        // followed by "A" gives "?A".
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

}  // namespace

std::string toStationCharacters(std::string_view utf8)
{
    std::string bytes;
    // Enough for the whole result, since each decode consumes at least one byte and adds exactly
    // one.
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto character = decode(utf8, at);
        bytes.push_back(character ? stationByte(*character) : Unknown);
    }
    return bytes;
}

std::string stationTextLines(const std::vector<std::string>& lines)
{
    std::string text;
    // The last line gets a line end too, and an empty line becomes a bare CR LF.
    for (const auto& line : lines)
        text.append(toStationCharacters(line)).append(LineEnd);
    return text;
}

}  // namespace qem::shift
