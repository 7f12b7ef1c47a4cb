#pragma once
// Colours of the pump display as the stored forms give them: 0x00BBGGRR values.

#include <cstdint>

namespace qem::till::forecourt {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0;
inline constexpr TColor clRed = 255;
inline constexpr TColor clYellow = 65535;
inline constexpr TColor clSkyBlue = 15780518;
inline constexpr TColor clSilver = 12632256;
inline constexpr TColor clCream = 15793151;

}  // namespace qem::till::forecourt
