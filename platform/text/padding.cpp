/*
 * Pads text with blanks on either side, all four functions taking their count from one helper. The
 * receipt pair asks for width + 1 and at least one blank, the report pair for the width and no
 * minimum.
 */
#include "platform/text/padding.h"

#include "platform/text/characters.h"

#include <algorithm>

namespace qem::text {
namespace {

// Blanks that fill the text to `target` characters, at least `least`.
std::size_t blanksFor(std::string_view text, std::size_t target, std::size_t least)
{
    const std::size_t length = characterCount(text);
    // The lengths are unsigned, so target - length is taken only when target is known to be
    // larger.
    return target > length + least ? target - length : least;
}

// A negative width counts as 0; cast directly it would become a huge size.
std::size_t widthOf(int width) { return static_cast<std::size_t>(std::max(width, 0)); }

}  // namespace

std::string PadLeft(std::string_view text, int width)
{
    // With width 5, "abc" gets 3 blanks, "abcde" gets 1 and "abcdefg" still gets 1.
    return std::string(blanksFor(text, widthOf(width) + 1, 1), ' ').append(text);
}

std::string PadRight(std::string_view text, int width)
{
    return std::string(text).append(blanksFor(text, widthOf(width) + 1, 1), ' ');
}

std::string ReportPadLeft(std::string_view text, int width)
{
    return std::string(blanksFor(text, widthOf(width), 0), ' ').append(text);
}

std::string ReportPadRight(std::string_view text, int width)
{
    return std::string(text).append(blanksFor(text, widthOf(width), 0), ' ');
}

}  // namespace qem::text
