#include "till/core/receipt/padcut.h"

#include <algorithm>

namespace qem {
namespace {

std::string_view cut(std::string_view text, int width)
{
    return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

}  // namespace

std::string PadCutRight(std::string_view text, int width)
{
    std::string result(cut(text, width));
    result.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return result;
}

std::string PadCutLeft(std::string_view text, int width)
{
    const std::string_view kept = cut(text, width);
    const std::size_t total = static_cast<std::size_t>(std::max(width, 0)) + 1;
    return std::string(total - kept.size(), ' ').append(kept);
}

}  // namespace qem
