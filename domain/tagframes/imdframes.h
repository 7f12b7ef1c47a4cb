#pragma once
// The IMD reader at 4800 baud keeps the number of the last tag read at a head until it is told to
// let it go. The host wakes it (0xFF) and names the head (its Tag − 64); a head that holds a number
// answers 0x81, and sends the number's data bytes when asked (0x01). The closing bytes 0x06, 0x07,
// 0x02, 0xFF let the number go. The tag number is 1024 × the sum of the data bytes, in decimal:
// different tags can give the same number, which the stored tags already rely on.

#include "domain/tagframes/tagframe.h"

#include <array>
#include <cstdint>

namespace qem::domain::tagframes::imd {

inline constexpr std::uint8_t Attention = 0xFF;
inline constexpr std::uint8_t NumberHeld = 0x81;
inline constexpr std::uint8_t SendNumber = 0x01;
inline constexpr std::array<std::uint8_t, 4> LetGo = {0x06, 0x07, 0x02, 0xFF};
inline constexpr int AddressBase = 64;

// The low byte of Tag − 64.
std::uint8_t addressByte(int tag);

// `data`: every byte sent after 0x01. Accepted: "49152" for 0x10 0x20; no data at all is refused
// (a held number that never came is no tag).
Result<std::string> decodeNumber(ByteView data);

}  // namespace qem::domain::tagframes::imd
