/*
 * Reads hexadecimal text through one parser that reports failure as an empty optional. The callers
 * differ in what they make of a failure: one gives 0, the two in ProtHelp throw.
 */
#include "platform/text/hex.h"

#include "platform/text/convert.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qem::text {
namespace {

std::optional<int> parseHex(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the value stays below 2^36 before the test and a long text
        // cannot wrap the 64 bits.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

// The message names the text as the integer parser saw it, with or without the hex marker.
int hexOrThrow(std::string_view text, bool markEmptyText)
{
    if (const auto value = parseHex(text))
        return *value;
    // Affects empty text alone: HexToInt in ProtHelp reports it as '' and StrHexToInt as '$';
    // other text gets the marker from both.
    const std::string marker = text.empty() && !markEmptyText ? "" : "$";
    throw ConvertError("'" + marker + std::string(text) + "' is not a valid integer value");
}

}  // namespace

int HexToInt(std::string_view text)
{
    return parseHex(text).value_or(0);
}

namespace ProtHelp {

int HexToInt(std::string_view text)
{
    return hexOrThrow(text, false);
}

int StrHexToInt(std::string_view text)
{
    return hexOrThrow(text, true);
}

}  // namespace ProtHelp

}  // namespace qem::text
