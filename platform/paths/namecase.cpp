/*
 * Folds case one byte at a time; the suffix test applies the equality test to the name's tail.
 */
#include "platform/paths/namecase.h"

#include <algorithm>
#include <cctype>

namespace qem::paths {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values other than EOF, so the char is made unsigned
        // first.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool endsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    return name.size() > ending.size() && equalsIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

}  // namespace qem::paths
