/*
 * Converts between the packed decimal digits of a pump's reply and litres or money. Reading goes
 * in two steps, from value bytes to a plain number of digits and from there to a scaled amount;
 * the ...Values functions go the other way and build reply values. Money is scaled in whole
 * ten-thousandths, while litres become a double. saleLitres stands apart and works on litres
 * already computed.
 */
#include "till/drivers/wayne/readings.h"

#include <cmath>

namespace qem::till::drivers::wayne {
namespace {

constexpr std::uint32_t HalfScale = 10000;  // four digits a half

Result<std::uint32_t> packedValue(std::initializer_list<std::uint8_t> mostSignificantFirst)
{
    const std::optional<std::uint32_t> value = linecodec::unpackDecimal(linecodec::ByteView(mostSignificantFirst));
    if (!value) return Reject::NotDigits;
    return *value;
}

// Ten-thousandths of the currency per unit of an iGem sale money's digits.
std::int64_t rawPerIGemMoneyDigit(char region)
{
    switch (region) {
    case 'A':
    case 'B':
    case 'E':
    case 'F':
    case 'H':
    case 'I': return text::Currency::Scale / 100;
    case 'C': return text::Currency::Scale * 10;
    case 'J': return text::Currency::Scale / 10;
    default: return text::Currency::Scale;
    }
}

}  // namespace

Result<std::uint32_t> totaliserHalfDigits(const FrameValues& reply) { return packedValue({reply.d4, reply.d3}); }

Result<std::uint32_t> totaliserDigits(const Result<FrameValues>& high, const Result<FrameValues>& low)
{
    if (!high) return high.reason();
    if (!low) return low.reason();
    const Result<std::uint32_t> highDigits = totaliserHalfDigits(*high);
    if (!highDigits) return highDigits.reason();
    const Result<std::uint32_t> lowDigits = totaliserHalfDigits(*low);
    if (!lowDigits) return lowDigits.reason();
    // Halves of 1234 and 5678 give 12345678; the largest result, 99999999, fits 32 bits.
    return *highDigits * HalfScale + *lowDigits;
}

double totaliserLitres(std::uint32_t digits) { return digits / 100.0; }

text::Currency totaliserMoney(std::uint32_t digits)
{
    // Widened before multiplying, because 99999999 hundredths are 9999999900 ten-thousandths, more
    // than 32 bits hold.
    return text::Currency::fromRaw(static_cast<std::int64_t>(digits) * (text::Currency::Scale / 100));
}

FrameValues totaliserHalfValues(std::uint32_t digits, Half half)
{
    // For 12345678 the high half is 1234, sent as 12 in d4 and 34 in d3. packDecimal is handed
    // more than two digits and is relied on to keep the last two.
    const std::uint32_t four = (half == Half::High ? digits / HalfScale : digits) % HalfScale;
    return {0, 0, linecodec::packDecimal(four), linecodec::packDecimal(four / 100)};
}

Result<std::uint32_t> igemSaleDigits(const FrameValues& reply) { return packedValue({reply.d4, reply.d3, reply.d2}); }

FrameValues igemSaleValues(std::uint32_t digits)
{
    return {0, linecodec::packDecimal(digits), linecodec::packDecimal(digits / 100), linecodec::packDecimal(digits / 10000)};
}

double igemSaleLitres(std::uint32_t digits, char commaLit)
{
    switch (commaLit) {
    case '1': return digits / 1000.0;
    case '2': return digits / 100.0;
    default: return digits;
    }
}

text::Currency igemSaleMoney(std::uint32_t digits, char region)
{
    // Digits 1250 are 12.50 in region A, 125.00 in J, 12500 in C and 1250 in a region without a
    // case of its own.
    return text::Currency::fromRaw(static_cast<std::int64_t>(digits) * rawPerIGemMoneyDigit(region));
}

Result<double> saleLitres(double litres, char commaLit)
{
    std::int64_t keptDecimal = 0;  // ten-thousandths of a litre in the last decimal kept
    switch (commaLit) {
    case '1': keptDecimal = 10; break;
    case '2': keptDecimal = 100; break;
    default: return Reject::UnknownCommaCode;
    }
    // Rounded to whole ten-thousandths first, so that a double just below its decimal value does
    // not lose a digit in the cut. The cut itself never rounds up: 12.3456 litres become 12.345
    // for '1' and 12.34 for '2'.
    const std::int64_t tenThousandths = std::llround(litres * 10000);
    return static_cast<double>(tenThousandths - tenThousandths % keptDecimal) / 10000;
}

}  // namespace qem::till::drivers::wayne
