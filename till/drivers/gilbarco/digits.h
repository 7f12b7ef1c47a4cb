#pragma once
// The loop's number layout: a decimal digit travels in the low nibble of a byte, least significant
// digit first, and every frame ends its data with a check nibble over the low nibbles before it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qem::gilbarco {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::uint8_t DigitHigh = 0xE0;  // high nibble of a digit byte

// Appends `width` digit bytes (0xE0 + digit) of value, least significant first; higher digits
// than `width` holds are dropped, so callers check the range first.
void appendDigits(Bytes& out, std::uint32_t value, int width);

// The number in the low nibbles of `field`, its first byte least significant; nothing when a
// nibble is above 9.
std::optional<std::uint32_t> readDigits(ByteView field);

// (16 - (sum of the low nibbles) mod 16) mod 16: adding it makes the nibble sum a multiple of 16.
std::uint8_t checkNibble(ByteView bytes);

}  // namespace qem::gilbarco
