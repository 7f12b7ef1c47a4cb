/*
 * Masks a copy of the same length; the size test keeps the unsigned subtraction from wrapping on
 * short tags.
 */
#include "till/forecourt/tagnumber.h"

namespace qem::till::forecourt {

std::string maskedTag(std::string_view tag)
{
    std::string masked(tag);
    if (masked.size() > VisibleTagCharacters)
        masked.replace(0, masked.size() - VisibleTagCharacters, masked.size() - VisibleTagCharacters, '*');
    return masked;
}

}  // namespace qem::till::forecourt
