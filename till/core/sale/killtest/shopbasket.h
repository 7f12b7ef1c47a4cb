#pragma once
// The shop items every sale of the two tills rings up, once each.

#include <array>

namespace qem::till::core::sale::twotills {

inline constexpr std::array kBasketCodes{"101", "105", "203", "209"};

}  // namespace qem::till::core::sale::twotills
