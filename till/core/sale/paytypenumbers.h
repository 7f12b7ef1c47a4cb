#pragma once
// The numbers a pay type may carry. Rows stand in number order and the fixed tenders are reached
// by position, so a number outside the range would move them.

namespace qem::till::core::sale {

inline constexpr int LowestPayTypeNumber = 1;
inline constexpr int HighestPayTypeNumber = 15;

}  // namespace qem::till::core::sale
