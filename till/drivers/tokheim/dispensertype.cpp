/*
 * Answers from one fixed table what a model number means for the line format, and which loop may
 * drive it; unknown numbers get no layout.
 */
#include "till/drivers/tokheim/dispensertype.h"

#include <algorithm>
#include <array>

namespace qem::till::drivers::tokheim {
namespace {

// The last column is twice the data bytes: type 150 has 2 + 3 + 3 + 1 = 9, so 18.
constexpr std::array<DispenserLayout, 5> Layouts = {{
    {147, true, 6, 8, 80, 22},
    {149, false, 6, 8, 32, 22},
    {150, true, 4, 6, 80, 18},
    {153, false, 4, 6, 32, 18},
    {156, false, 4, 6, 32, 18},
}};

constexpr std::array<int, 3> LoopBTypes = {150, 153, 156};

}  // namespace

std::optional<DispenserLayout> dispenserLayout(int type)
{
    const auto found = std::find_if(Layouts.begin(), Layouts.end(), [type](const DispenserLayout& layout) {
        return layout.type == type;
    });
    if (found == Layouts.end()) return std::nullopt;
    return *found;
}

bool loopDrives(Loop loop, int type)
{
    if (loop == Loop::A) return dispenserLayout(type).has_value();
    return std::find(LoopBTypes.begin(), LoopBTypes.end(), type) != LoopBTypes.end();
}

}  // namespace qem::till::drivers::tokheim
