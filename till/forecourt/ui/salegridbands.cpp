/*
 * Picks a sale line's band colour from its number's parity, inside fixed bounds.
 */
#include "till/forecourt/ui/salegridbands.h"

namespace qem::till::forecourt {

namespace {
constexpr int lastBandedSaleLine = 20;
}

std::optional<TColor> saleLineBand(int number)
{
    // Without the lower bound, 0 would count as even and come out silver.
    if (number < 1 || number > lastBandedSaleLine)
        return std::nullopt;
    return number % 2 == 1 ? clSkyBlue : clSilver;
}

}  // namespace qem::till::forecourt
