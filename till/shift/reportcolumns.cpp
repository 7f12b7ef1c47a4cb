/*
 * Fits UTF-8 text into report columns measured in characters, not bytes. The Pad functions cut or
 * fill to an exact width, while the column functions first widen to the text so that nothing is
 * cut.
 */
#include "till/shift/reportcolumns.h"

#include <algorithm>

namespace qem::shift {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. In é, stored as C3 A9, only A9 matches, so the
// pair counts as one character.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first `count` characters of the text.
std::string_view firstCharacters(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && continuesCharacter(text[end]))
            ++end;
    }
    return text.substr(0, end);
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

}  // namespace

int characterCount(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !continuesCharacter(byte); }));
}

std::string PadRight(std::string_view text, int width)
{
    if (width <= 0)
        return {};
    const std::string_view kept = firstCharacters(text, width);
    return std::string(kept) + blanks(width - characterCount(kept));
}

std::string PadCutLeft(std::string_view text, int width)
{
    if (width <= 0)
        return {};
    // The cut keeps the start of the text: "abcdef" at width 4 gives "abcd", and "ab" gives two
    // blanks and then "ab".
    const std::string_view kept = firstCharacters(text, width);
    return blanks(width - characterCount(kept)) + std::string(kept);
}

std::string figureColumn(std::string_view text, int width)
{
    // A figure of 7 characters in a column of 5 takes 7, pushing the line out instead of losing
    // digits.
    return PadCutLeft(text, std::max(width, characterCount(text)));
}

std::string codeColumn(std::string_view text, int width)
{
    return PadRight(text, std::max(width, characterCount(text)));
}

}  // namespace qem::shift
