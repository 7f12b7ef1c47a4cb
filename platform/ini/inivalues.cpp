/*
 * Converts numbers to and from their text in settings files. Both parsers take the sign off first,
 * hand the rest to from_chars and accept it only if the whole text was used; failure gives an
 * empty optional, not an exception.
 */
#include "platform/ini/inivalues.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace qem::ini {
namespace {

struct Signed {
    bool negative;
    std::string_view digits;
};

Signed splitSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        return {text.front() == '-', text.substr(1)};
    return {false, text};
}

// Digits only: from_chars would also take a second sign.
template <typename T>
std::optional<T> parseDigits(std::string_view digits, int base)
{
    const auto isDigit = [base](unsigned char c) { return base == 16 ? std::isxdigit(c) : std::isdigit(c); };
    // Only the first character needs checking here; from_chars stops at a later stray one, and the
    // test against end rejects it.
    if (digits.empty() || !isDigit(static_cast<unsigned char>(digits.front())))
        return std::nullopt;
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::string_view> hexDigits(std::string_view text)
{
    if (text.starts_with('$'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return text.substr(2);
    return std::nullopt;
}

}  // namespace

std::optional<int> parseInteger(std::string_view text)
{
    const auto [negative, unsignedText] = splitSign(text);
    std::optional<std::int64_t> magnitude;
    if (auto hex = hexDigits(unsignedText)) {
        // The bits are read unsigned and then converted, so "$80000000" becomes -2147483648 where
        // a signed read would be out of range.
        if (const auto bits = parseDigits<std::uint32_t>(*hex, 16))
            magnitude = static_cast<std::int32_t>(*bits);
    } else {
        magnitude = parseDigits<std::int64_t>(unsignedText, 10);
    }
    if (!magnitude)
        return std::nullopt;
    // The 64-bit magnitude lets "-2147483648" through, whose digits alone exceed int, and lets
    // "-$80000000" be negated to 2147483648 and then refused by the range check.
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> parseFloat(std::string_view text)
{
    const auto [negative, unsignedText] = splitSign(text);
    if (unsignedText.empty() || unsignedText.front() == '-' || unsignedText.front() == '+')
        return std::nullopt;
    double value = 0.0;
    const char* end = unsignedText.data() + unsignedText.size();
    const auto [stop, error] = std::from_chars(unsignedText.data(), end, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::string formatFloat(double value)
{
    if (value == 0.0)
        return "0";  // also for -0.0
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // "1E+20" and "1E-05" are written "1E20" and "1E-5".
    const auto e = text.find('E');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    // For "1E-05" the exponent "-05" loses its sign and zero to leave "5", and the minus is put
    // back. %G writes no exponent of zero, so a digit is left.
    const bool negativeExponent = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, e + 1) + (negativeExponent ? "-" : "") + exponent;
}

}  // namespace qem::ini
