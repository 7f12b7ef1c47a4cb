/*
 * Lays numbers out by a display mask in three steps. The value becomes decimal digits, the mask is
 * parsed into counts and surrounding text, and the digits are rounded to the mask's decimals
 * before they are written. Doubles and money differ just in how they become digits; after that
 * both take the same path. The layout does no rounding of its own, so it must be given digits that
 * are already rounded.
 */
#include "platform/text/numericmask.h"

#include "platform/text/decimaldigits.h"

#include <algorithm>
#include <cmath>

namespace qem::text {
namespace {

// A double is rounded as its shortest faithful decimal form shows it, not its binary value.
constexpr int DoubleSignificantDigits = 15;
// Passed to round for the limit that is not meant to apply.
constexpr int AllDigits = 9999;

bool isPlaceholder(char c)
{
    return c == '0' || c == '#';
}

// What a mask asks of the number it lays out.
struct NumberMask {
    // Prefix and suffix are views into the mask text, so a NumberMask must not outlive it.
    std::string_view prefix;
    std::string_view suffix;
    bool hasNumber = false;
    bool grouped = false;
    int leastIntegerDigits = 0;
    int leastDecimals = 0;
    int decimals = 0;

    static NumberMask parse(std::string_view mask)
    {
        NumberMask parsed;
        auto first = mask.find_first_of("0#");
        if (first == std::string_view::npos) {
            parsed.prefix = mask;
            return parsed;
        }
        // For ".00" the first placeholder is at 1; stepping back puts the point into the number,
        // where it is found as the separator instead of being written as prefix.
        if (first > 0 && mask[first - 1] == '.')
            --first;
        const auto last = mask.find_last_of("0#");
        parsed.hasNumber = true;
        parsed.prefix = mask.substr(0, first);
        parsed.suffix = mask.substr(last + 1);
        const std::string_view number = mask.substr(first, last + 1 - first);
        const auto point = number.find('.');
        const std::string_view integer = number.substr(0, point);
        parsed.grouped = integer.find(',') != std::string_view::npos;
        // A '#' behind the first '0' counts too: "#,##0" asks for at least 1 integer digit, "0##"
        // for 3.
        if (const auto firstZero = integer.find('0'); firstZero != std::string_view::npos)
            parsed.leastIntegerDigits =
                static_cast<int>(std::count_if(integer.begin() + static_cast<std::ptrdiff_t>(firstZero),
                                               integer.end(), isPlaceholder));
        if (point != std::string_view::npos) {
            const std::string_view fraction = number.substr(point + 1);
            parsed.decimals = static_cast<int>(std::count_if(fraction.begin(), fraction.end(), isPlaceholder));
            // Counts up to and including the last '0': the fraction "0#0#" has 4 decimals, of
            // which at least 3 are written.
            if (const auto lastZero = fraction.rfind('0'); lastZero != std::string_view::npos)
                parsed.leastDecimals = static_cast<int>(
                    std::count_if(fraction.begin(), fraction.begin() + static_cast<std::ptrdiff_t>(lastZero) + 1,
                                  isPlaceholder));
        }
        return parsed;
    }
};

// The number, already rounded to the mask's decimals, laid out by the mask.
std::string layOut(const NumberMask& mask, const DecimalDigits& number, const RegionalSettings& settings)
{
    // The exponent is the count of digits before the point, zero or less for values below 1. With
    // "##.00", 0.5 therefore has no integer digit and gives ".50".
    const int integerCount = std::max(number.exponent, 0);
    std::string integerDigits(static_cast<std::size_t>(std::max(0, mask.leastIntegerDigits - integerCount)), '0');
    for (int position = 0; position < integerCount; ++position)
        integerDigits += number.digitAt(position);
    std::string decimalDigits;
    // Decimals start at position exponent. For 0.05 that is -1, so "0.00" reads positions -1 and
    // 0; this relies on digitAt giving '0' outside the stored digits.
    for (int i = 0; i < mask.decimals; ++i)
        decimalDigits += number.digitAt(number.exponent + i);
    // 1.5 under "0.0##" starts as "500" and is cut back to "5", the least count being 1.
    while (static_cast<int>(decimalDigits.size()) > mask.leastDecimals && decimalDigits.back() == '0')
        decimalDigits.pop_back();

    std::string text = number.negative ? "-" : "";
    text += mask.prefix;
    // The filled-in zeros are grouped as well: 7 under "0,000" gives "0,007".
    text += mask.grouped ? groupThousands(integerDigits, settings.thousandSeparator) : integerDigits;
    if (!decimalDigits.empty())
        text += settings.decimalSeparator + decimalDigits;
    text += mask.suffix;
    return text;
}

std::string format(std::string_view maskText, DecimalDigits number, const RegionalSettings& settings)
{
    const NumberMask mask = NumberMask::parse(maskText);
    if (!mask.hasNumber)
        return std::string(maskText);
    // A value rounded away to nothing becomes a positive zero, so it carries no sign.
    number.round(AllDigits, mask.decimals);
    return layOut(mask, number, settings);
}

}  // namespace

std::string formatNumeric(std::string_view mask, double value, const RegionalSettings& settings)
{
    if (!std::isfinite(value))
        return {};
    DecimalDigits number = DecimalDigits::fromDouble(value);
    // Must come before the rounding to the mask's decimals: the binary value of 2.675 lies just
    // below the half and would round down to 2.67.
    number.round(DoubleSignificantDigits, AllDigits);
    return format(mask, number, settings);
}

std::string formatNumeric(std::string_view mask, Currency value, const RegionalSettings& settings)
{
    return format(mask, DecimalDigits::fromCurrency(value), settings);
}

}  // namespace qem::text
