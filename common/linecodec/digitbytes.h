#pragma once
// Decimal digits as several loops carry them: one digit in the low nibble of a byte whose high
// nibble is 0xE, least significant digit first.

#include "common/linecodec/linebytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qem::linecodec {

inline constexpr std::uint8_t DigitHigh = 0xE0;  // high nibble of a digit byte

// Appends `width` digit bytes (0xE0 + digit) of value, least significant first; higher digits
// than `width` holds are dropped, so callers check the range first.
inline void appendDigits(Bytes& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(DigitHigh | value % 10));
        value /= 10;
    }
}

// The number in the low nibbles of `field`, its first byte least significant; nothing when a
// nibble is above 9.
constexpr std::optional<std::uint32_t> readDigits(ByteView field)
{
    std::uint32_t value = 0;
    for (auto it = field.rbegin(); it != field.rend(); ++it) {
        const std::uint8_t digit = *it & 0x0F;
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Where a number stands in a reply: `width` digit bytes from byte `first`, counted from 1.
struct DigitField {
    std::size_t first;
    std::size_t width;
};

// The number in `field` of `bytes`, which must hold it; nothing when a nibble is above 9.
constexpr std::optional<std::uint32_t> readDigitField(ByteView bytes, DigitField field)
{
    return readDigits(bytes.subspan(field.first - 1, field.width));
}

}  // namespace qem::linecodec
