/*
 * Cuts or fills a text to a fixed column width, measured in characters and not in bytes.
 */
#include "till/shift/close/reportcolumns.h"

#include "platform/text/characters.h"

#include <algorithm>

namespace qem::till::shift::close {
namespace {

int charactersOf(std::string_view text) { return static_cast<int>(text::characterCount(text)); }

// Without the clamp, a negative count would become a huge length in the cast.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

}  // namespace

std::string PadRight(std::string_view text, int width)
{
    if (width <= 0)
        return {};
    const std::string_view kept = text::leadingCharacters(text, static_cast<std::size_t>(width));
    return std::string(kept) + blanks(width - charactersOf(kept));
}

std::string PadCutLeft(std::string_view text, int width)
{
    if (width <= 0)
        return {};
    const std::string_view kept = text::leadingCharacters(text, static_cast<std::size_t>(width));
    // "Ann" in width 5 gets two blanks in front; "Annabel" keeps "Annab" and gets none.
    return blanks(width - charactersOf(kept)) + std::string(kept);
}

}  // namespace qem::till::shift::close
