/*
 * Puts LineBreak between lines and not after the last, so an empty list gives an empty text.
 */
#include "platform/ui/messagetext.h"

namespace qem::ui {

std::string joinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first)
            text += LineBreak;
        text += line;
        first = false;
    }
    return text;
}

}  // namespace qem::ui
