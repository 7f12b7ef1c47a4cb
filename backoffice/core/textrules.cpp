/*
 * Upper-cases text and, in the stricter form, also drops blanks by their position.
 */
#include "backoffice/core/textrules.h"

#include "platform/text/characters.h"

namespace qem::backoffice::core {

std::string UpperCaseText(std::string_view text)
{
    return text::upperAsciiLetters(text);
}

std::string UpperNoBlanks(std::string_view text)
{
    const std::string upper = text::upperAsciiLetters(text);
    std::string result;
    // The last index is exempt, so in "ab  " the blank at index 2 goes and the one at 3 stays.
    for (std::size_t i = 0; i < upper.size(); ++i)
        if (upper[i] != ' ' || i + 1 == upper.size())
            result += upper[i];
    return result;
}

}  // namespace qem::backoffice::core
