#pragma once
// Bytes as the pump lines carry them, and the two byte codes several makers use: the complement
// that follows a byte as its check, and packed decimal (two digits a byte, the tens high).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qem::drivers {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::uint8_t complement(std::uint8_t byte) { return static_cast<std::uint8_t>(0xFF - byte); }

// The last two decimal digits of `value` in one byte.
constexpr std::uint8_t packDecimal(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value / 10 % 10 << 4 | value % 10);
}

// The two digits of a byte; nothing when a nibble is above 9.
constexpr std::optional<std::uint32_t> unpackDecimal(std::uint8_t byte)
{
    const std::uint32_t tens = byte >> 4, units = byte & 0x0F;
    if (tens > 9 || units > 9) return std::nullopt;
    return tens * 10 + units;
}

// The number in packed-decimal bytes, the most significant first; nothing when a nibble is above 9.
constexpr std::optional<std::uint32_t> unpackDecimal(ByteView bytes)
{
    std::uint32_t value = 0;
    for (std::uint8_t byte : bytes) {
        const std::optional<std::uint32_t> pair = unpackDecimal(byte);
        if (!pair) return std::nullopt;
        value = value * 100 + *pair;
    }
    return value;
}

}  // namespace qem::drivers
