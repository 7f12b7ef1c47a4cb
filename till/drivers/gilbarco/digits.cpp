#include "till/drivers/gilbarco/digits.h"

namespace qem::gilbarco {

void appendDigits(Bytes& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(DigitHigh | value % 10));
        value /= 10;
    }
}

std::optional<std::uint32_t> readDigits(ByteView field)
{
    std::uint32_t value = 0;
    for (auto it = field.rbegin(); it != field.rend(); ++it) {
        const std::uint8_t digit = *it & 0x0F;
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::uint8_t checkNibble(ByteView bytes)
{
    unsigned sum = 0;
    for (std::uint8_t byte : bytes) sum += byte & 0x0F;
    return static_cast<std::uint8_t>((16 - sum % 16) % 16);
}

}  // namespace qem::gilbarco
