/*
 * Lays out numbers and money as general, fixed, grouped or currency text. Both types become
 * DecimalDigits and meet in formatDigits, which rounds first and then picks a layout, because
 * rounding can change the number of integer digits. The layout helpers work from digits and
 * exponent alone. For fixed and currency text the magnitude is built unsigned, and the sign is
 * placed last.
 */
#include "platform/text/floatformat.h"

#include "platform/text/decimaldigits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace qem::text {
namespace {

constexpr int MaxPrecision = 18;
constexpr int MaxDigits = 18;
constexpr int GeneralDoublePrecision = 15;
// The largest raw amount has 19 digits, one more than MaxPrecision allows.
constexpr int CurrencyPrecision = 19;

// "1.2345679E9", "-5E-7": the general scientific form, no forced exponent digits.
std::string scientificText(const DecimalDigits& number, const RegionalSettings& settings)
{
    std::string text = number.negative ? "-" : "";
    // Needs at least one digit, so zero must not get here. generalText returns early for it, and
    // in formatDigits its exponent of 0 never exceeds a precision of 1 or more.
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += settings.decimalSeparator;
        text.append(number.digits, 1);
    }
    text += 'E';
    // One digit has moved in front of the point, so the printed exponent is one less than the
    // stored one.
    text += std::to_string(number.exponent - 1);
    return text;
}

std::string generalText(const DecimalDigits& number, int precision, const RegionalSettings& settings)
{
    if (number.isZero())
        return "0";
    // The small limit falls between 0.0001, stored with exponent -3 and written out, and 0.00001,
    // which becomes 1E-5.
    if (number.exponent > precision || number.exponent < -3)
        return scientificText(number, settings);
    std::string text = number.negative ? "-" : "";
    const int count = static_cast<int>(number.digits.size());
    if (number.exponent <= 0) {
        text += '0';
        text += settings.decimalSeparator;
        // A negative exponent counts the zeros between the point and the first digit: 0.05 is "5"
        // with exponent -1 and gets one.
        text.append(static_cast<std::size_t>(-number.exponent), '0');
        text += number.digits;
        return text;
    }
    text.append(number.digits, 0, static_cast<std::size_t>(std::min(count, number.exponent)));
    // Restores the integer zeros that trimming removed: 1200 is held as "12" with exponent 4 and
    // needs two.
    text.append(static_cast<std::size_t>(std::max(0, number.exponent - count)), '0');
    if (count > number.exponent) {
        text += settings.decimalSeparator;
        text.append(number.digits, static_cast<std::size_t>(number.exponent));
    }
    return text;
}

// The unsigned amount with its integer digits, optionally grouped, and exactly `digits` decimals.
std::string fixedMagnitude(const DecimalDigits& number, int digits, bool grouped, const RegionalSettings& settings)
{
    // A value below one still shows one integer digit, the zero before the point.
    std::string integerDigits;
    // With a positive exponent this runs from digit 0 up to the point. Otherwise it makes a single
    // pass at exponent - 1, before the first digit, where digitAt answers '0'.
    for (int position = number.exponent - std::max(number.exponent, 1); position < number.exponent; ++position)
        integerDigits += number.digitAt(position);
    std::string text = grouped ? groupThousands(integerDigits, settings.thousandSeparator) : integerDigits;
    if (digits > 0) {
        text += settings.decimalSeparator;
        // Positions outside the stored digits read as '0', which pads both sides: 0.05 with three
        // decimals gives 0, 5, 0.
        for (int i = 0; i < digits; ++i)
            text += number.digitAt(number.exponent + i);
    }
    return text;
}

std::string placeCurrency(const std::string& amount, bool negative, const RegionalSettings& settings)
{
    const std::string& symbol = settings.currencySymbol;
    if (!negative) {
        // A setting outside the known layouts is pulled to the nearest one instead of failing.
        switch (std::clamp(settings.currencyFormat, 0, 3)) {
        case 0: return symbol + amount;
        case 1: return amount + symbol;
        case 2: return symbol + " " + amount;
        default: return amount + " " + symbol;
        }
    }
    // '$' stands for the symbol and '1' for the amount.
    static constexpr std::array<std::string_view, 16> patterns = {
        "($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
        "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    std::string text;
    // The pattern is walked, not the text being built, so a symbol that itself contains '$' or '1'
    // is copied unchanged. With symbol "R", pattern "-$ 1" turns 12.50 into "-R 12.50".
    for (char c : patterns[static_cast<std::size_t>(std::clamp(settings.negativeCurrencyFormat, 0, 15))]) {
        if (c == '$')
            text += symbol;
        else if (c == '1')
            text += amount;
        else
            text += c;
    }
    return text;
}

std::string formatDigits(DecimalDigits number, FloatFormat format, int precision, int digits,
                         const RegionalSettings& settings)
{
    digits = std::clamp(digits, 0, MaxDigits);
    if (format == FloatFormat::General) {
        // The huge number of decimals never limits the rounding, which leaves precision as the
        // sole bound.
        number.round(precision, 9999);
        return generalText(number, precision, settings);
    }
    number.round(precision, digits);
    // More integer digits than the precision covers would have to be filled with invented zeros,
    // so the number is shown in scientific form, even when currency was asked for.
    if (number.exponent > precision)
        return scientificText(number, settings);
    // Rounding is finished by now, so grouping sees the final integer digits: 999.995 as money to
    // two decimals has become 1000.00 and gets its separator.
    const std::string magnitude = fixedMagnitude(number, digits, format != FloatFormat::Fixed, settings);
    if (format == FloatFormat::Currency)
        return placeCurrency(magnitude, number.negative, settings);
    return number.negative ? "-" + magnitude : magnitude;
}

}  // namespace

std::string floatToStrF(double value, FloatFormat format, int precision, int digits,
                        const RegionalSettings& settings)
{
    // NaN and infinity have no digits to take apart, so they must be answered before fromDouble.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return formatDigits(DecimalDigits::fromDouble(value), format, std::clamp(precision, 1, MaxPrecision), digits,
                        settings);
}

std::string floatToStrF(Currency value, FloatFormat format, int precision, int digits,
                        const RegionalSettings& settings)
{
    return formatDigits(DecimalDigits::fromCurrency(value), format, std::clamp(precision, 1, MaxPrecision), digits,
                        settings);
}

std::string floatToStr(double value, const RegionalSettings& settings)
{
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3.
    return floatToStrF(value, FloatFormat::General, GeneralDoublePrecision, 0, settings);
}

std::string currToStr(Currency value, const RegionalSettings& settings)
{
    // Calls formatDigits directly, since floatToStrF would cap the precision at 18 and could lose
    // the last digit of a very large amount.
    return formatDigits(DecimalDigits::fromCurrency(value), FloatFormat::General, CurrencyPrecision, 0, settings);
}

Currency roundToCurrencyDecimals(Currency value, const RegionalSettings& settings)
{
    // Rounds halves the same way as the currency layout, so with two decimals 1.2350 becomes 1.24
    // both in the amount and in print.
    return value.roundedTo(settings.currencyDecimals);
}

}  // namespace qem::text
