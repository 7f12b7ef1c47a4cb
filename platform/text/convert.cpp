/*
 * Reads floats, integers and money from text. Floats and money share one scanner that splits the
 * text into sign, digits and a power of ten, so both accept the same spelling. From there a float
 * is rebuilt as plain text for std::from_chars, while money is scaled in integer arithmetic and
 * never passes through a double. Integers take a separate, stricter path. The throwing forms wrap
 * the try forms and quote the text as it was passed, blanks included.
 */
#include "platform/text/convert.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace qem::text {
namespace {

// A number text taken apart: value = ±digits × 10^exponent.
struct ScannedNumber {
    bool negative = false;
    // Leading zeros and the digits after the separator are kept here, without the separator
    // itself: "12.345" gives "12345" with exponent -3.
    std::string digits;
    long exponent = 0;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<ScannedNumber> scanNumber(std::string_view text, const std::string& decimalSeparator)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    ScannedNumber number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    bool seenSeparator = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            number.digits += text[i++];
            // Each digit after the separator makes the collected digit string ten times too large,
            // and the exponent takes that back.
            if (seenSeparator)
                --number.exponent;
        } else if (!seenSeparator && !decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
            // The separator may be longer than one byte, and an empty one means no fraction is
            // accepted. A second separator ends the digits, and the check for leftover text then
            // rejects the input.
            seenSeparator = true;
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    // A sign or a separator alone is not a number, but ".5" and "5." both pass when the separator
    // is a point.
    if (number.digits.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        long exponent = 0;
        // The bound keeps the exponent below a million, so it cannot overflow. Digits still unread
        // when the loop stops make the whole text fail the end check below.
        while (i < text.size() && isDigit(text[i]) && exponent < 100000)
            exponent = exponent * 10 + (text[i++] - '0');
        if (i == start)
            return std::nullopt;
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return number;
}

// Whole ten-thousandths of ±digits × 10^exponent, halves to even; nothing when out of range.
std::optional<std::int64_t> scaledToTenThousandths(const ScannedNumber& number)
{
    __extension__ using Wide = unsigned __int128;
    constexpr Wide limit = Wide{1} << 63;
    const long shift = number.exponent + 4;  // the power of ten that ten-thousandths add
    const auto significant = number.digits.find_first_not_of('0');
    if (significant == std::string::npos)
        return 0;
    const std::string_view digits = std::string_view(number.digits).substr(significant);
    // For "12.345" the shift is 1 and five digits give kept = 6, so the loop below appends one
    // zero and yields 123450. A negative count means the first significant digit lies beyond the
    // first dropped place.
    const long kept = static_cast<long>(digits.size()) + shift;  // digits left of the point after scaling
    // The leading digit is not zero, so more than 20 digits is far past 2^63. Leaving here also
    // keeps the 128-bit value from overflowing and the loop short when the exponent is huge.
    if (kept > 20)
        return std::nullopt;
    Wide value = 0;
    for (long i = 0; i < kept; ++i)
        value = value * 10 + (i < static_cast<long>(digits.size()) ? Wide(digits[static_cast<std::size_t>(i)] - '0') : 0);
    if (kept < static_cast<long>(digits.size())) {
        // Only the first dropped digit and whether anything follows it decide the rounding.
        const auto firstDropped = static_cast<std::size_t>(kept < 0 ? 0 : kept);
        const char first = kept < 0 ? '0' : digits[firstDropped];
        const bool restNonZero = kept >= 0 && digits.find_first_not_of('0', firstDropped + 1) != std::string_view::npos;
        const bool aboveHalf = first > '5' || (first == '5' && restNonZero);
        const bool exactlyHalf = first == '5' && !restNonZero;
        // "0.00015" leaves value 1 and drops exactly a half, so the odd 1 becomes 2; "0.00005"
        // leaves 0, which is even and stays.
        if (aboveHalf || (exactlyHalf && value % 2 == 1))
            ++value;
    }
    // A magnitude of exactly 2^63 fits a signed 64-bit number only when it is negative.
    if (value > limit || (value == limit && !number.negative))
        return std::nullopt;
    return number.negative ? static_cast<std::int64_t>(Wide{0} - value) : static_cast<std::int64_t>(value);
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

}  // namespace

std::optional<double> tryStrToFloat(std::string_view text, const RegionalSettings& settings)
{
    const auto number = scanNumber(text, settings.decimalSeparator);
    if (!number)
        return std::nullopt;
    // The digits are written without any separator, so the regional one never reaches from_chars:
    // "-1,50" read with a comma becomes "-150e-2".
    const std::string plain = (number->negative ? "-" : "") + number->digits + "e" + std::to_string(number->exponent);
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A magnitude beyond a double's range, such as 1E400, ends here as no value.
    if (result.ec != std::errc{})
        return std::nullopt;
    return value;
}

double strToFloat(std::string_view text, const RegionalSettings& settings)
{
    if (const auto value = tryStrToFloat(text, settings))
        return *value;
    throw ConvertError(quoted(text) + " is not a valid floating point value");
}

std::optional<int> tryStrToInt(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // std::from_chars takes a minus but no plus, so one plus is removed. It stays in front of a
    // minus, which makes "+-5" fail.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, or "12a" would be read as 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int strToInt(std::string_view text)
{
    if (const auto value = tryStrToInt(text))
        return *value;
    throw ConvertError(quoted(text) + " is not a valid integer value");
}

std::optional<Currency> tryStrToCurr(std::string_view text, const RegionalSettings& settings)
{
    const auto number = scanNumber(text, settings.decimalSeparator);
    if (!number)
        return std::nullopt;
    const auto raw = scaledToTenThousandths(*number);
    if (!raw)
        return std::nullopt;
    return Currency::fromRaw(*raw);
}

Currency strToCurr(std::string_view text, const RegionalSettings& settings)
{
    if (const auto value = tryStrToCurr(text, settings))
        return *value;
    throw ConvertError(quoted(text) + " is not a valid floating point value");
}

}  // namespace qem::text
