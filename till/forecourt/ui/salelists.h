#pragma once
// The sizes and headers of the pump sale lists: one list per pump, eight to a row, on a panel
// that opens as wide as all eight and as high as the rows the till's pumps fill.

#include <string>

namespace qem::till::forecourt {

inline constexpr int SaleListsOpenWidth = 793;
inline constexpr int SaleListsClosedHeight = 40;
inline constexpr int SaleListsPerRow = 8;
// The panel closes itself on this tick of its one-second timer after opening.
inline constexpr int SaleListsCloseTick = 6;

int saleListsOpenHeight(int pumpCount);

// "PUMP 7": the first line of a pump's list.
std::string saleListHeader(int pump);

}  // namespace qem::till::forecourt
