#include "platform/text/padding.h"

#include "platform/text/characters.h"

#include <algorithm>

namespace qem {
namespace {

std::size_t blanksFor(std::string_view text, int width)
{
    const std::size_t target = static_cast<std::size_t>(std::max(width, 0)) + 1;
    const std::size_t length = characterCount(text);
    return target > length ? target - length : 1;
}

}  // namespace

std::string PadLeft(std::string_view text, int width)
{
    return std::string(blanksFor(text, width), ' ').append(text);
}

std::string PadRight(std::string_view text, int width)
{
    return std::string(text).append(blanksFor(text, width), ' ');
}

}  // namespace qem
