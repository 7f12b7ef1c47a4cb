#pragma once
// The sale grid's alternating bands: the open sale's line number decides a line's colour.

#include "till/forecourt/ui/tilecolors.h"

#include <optional>

namespace qem::till::forecourt {

// Sky blue for odd lines 1 to 19, silver for even lines 2 to 20; none (the grid's own colours)
// for 0 and above 20.
std::optional<TColor> saleLineBand(int number);

}  // namespace qem::till::forecourt
