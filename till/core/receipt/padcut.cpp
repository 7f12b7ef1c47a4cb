/*
 * Builds fixed-width columns by cutting a text to its leading characters and filling the rest with
 * blanks.
 */
#include "till/core/receipt/padcut.h"

#include "platform/text/characters.h"

#include <algorithm>

namespace qem::till::core::receipt {
namespace {

// A negative width counts as 0; cast directly, it would become a huge size.
std::size_t widthOf(int width) { return static_cast<std::size_t>(std::max(width, 0)); }

}  // namespace

std::string PadCutRight(std::string_view text, int width)
{
    const std::string_view kept = text::leadingCharacters(text, widthOf(width));
    return std::string(kept).append(widthOf(width) - text::characterCount(kept), ' ');
}

std::string PadCutLeft(std::string_view text, int width)
{
    const std::string_view kept = text::leadingCharacters(text, widthOf(width));
    // Width 5 and "AB" give 5 + 1 - 2 = 4 blanks, six characters in all.
    return std::string(widthOf(width) + 1 - text::characterCount(kept), ' ').append(kept);
}

}  // namespace qem::till::core::receipt
