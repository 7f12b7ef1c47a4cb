#pragma once
// Bytes as the serial lines carry them, and the two byte codes several makers use: the complement
// that follows a byte as its check, and packed decimal (two digits a byte, the tens high).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::linecodec {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::uint8_t complement(std::uint8_t byte) { return static_cast<std::uint8_t>(0xFF - byte); }

// Data bytes as they travel on a line where every byte is followed at once by its complement.
inline Bytes withComplements(ByteView data)
{
    Bytes line;
    line.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        line.push_back(byte);
        line.push_back(complement(byte));
    }
    return line;
}

// The data bytes of such a line (byte, complement, byte, complement, ...); nothing when the length
// is odd or any pair does not match.
inline std::optional<Bytes> withoutComplements(ByteView line)
{
    if (line.size() % 2 != 0) return std::nullopt;
    Bytes data;
    data.reserve(line.size() / 2);
    for (std::size_t at = 0; at < line.size(); at += 2) {
        if (line[at + 1] != complement(line[at])) return std::nullopt;
        data.push_back(line[at]);
    }
    return data;
}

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

// Packed-decimal fields of several bytes travel high-order or low-order byte first, as each
// protocol's layout says; the widest taken here is nine bytes, eighteen digits.
enum class ByteOrder { HighFirst, LowFirst };
inline constexpr int MaxPackedBytes = 9;

// The largest value `digits` decimal digits hold (0 to 18 digits).
constexpr std::uint64_t largestValue(int digits)
{
    if (digits < 0 || digits > 2 * MaxPackedBytes) throw std::out_of_range("packed field too wide");
    std::uint64_t limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    return limit - 1;
}

// The number in a packed-decimal field; nothing when a nibble is above 9 or the field is wider
// than MaxPackedBytes.
constexpr std::optional<std::uint64_t> readPacked(ByteView field, ByteOrder order)
{
    if (field.size() > MaxPackedBytes) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const std::optional<std::uint32_t> pair =
            unpackDecimal(order == ByteOrder::HighFirst ? field[i] : field[field.size() - 1 - i]);
        if (!pair) return std::nullopt;
        value = value * 100 + *pair;
    }
    return value;
}

// Appends `value` as a field of `byteCount` packed bytes in `order`. Throws std::out_of_range when
// the value needs more digits than the field holds (callers check the range first): a value is
// never cut.
inline void appendPacked(Bytes& out, std::uint64_t value, int byteCount, ByteOrder order)
{
    if (byteCount < 0 || byteCount > MaxPackedBytes || value > largestValue(2 * byteCount))
        throw std::out_of_range(std::to_string(value) + " does not fit " + std::to_string(byteCount) +
                                " packed bytes");
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    for (int i = 0; i < byteCount; ++i, value /= 100)
        out.push_back(packDecimal(static_cast<std::uint32_t>(value % 100)));
    if (order == ByteOrder::HighFirst) std::reverse(out.begin() + first, out.end());
}

// The number in packed-decimal bytes, the most significant first; nothing when a nibble is above 9
// or the number is wider than 32 bits.
constexpr std::optional<std::uint32_t> unpackDecimal(ByteView bytes)
{
    const std::optional<std::uint64_t> value = readPacked(bytes, ByteOrder::HighFirst);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

}  // namespace qem::linecodec
