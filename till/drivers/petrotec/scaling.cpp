/*
 * Converts between the digits on the line and litres, money and prices. A region code is looked up
 * in one table whose row gives the powers of ten for prices and for money, while the comma code
 * alone decides about litres. The till's side reads digits through numberOf and writes prices; the
 * box's side applies the same exponents with the opposite sign. No state is kept between calls.
 */
#include "till/drivers/petrotec/scaling.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qem::till::drivers::petrotec {
namespace {

struct RegionScale {
    char region;
    int priceExponent;    // the price text is the price times 10 to this
    bool priceAboveOne;   // no price text unless the scaled price is above 1
    bool tenfoldBelowOne; // a price below 1 is sent times 10 instead
    int moneyExponent;    // the money is the digits times 10 to this
};

constexpr std::array<RegionScale, 11> RegionScales{{
    {'A', 2, true, false, -2},
    {'B', 2, true, false, -2},
    {'C', 0, false, true, 1},
    {'D', 1, false, false, 0},
    {'E', 3, true, false, -2},
    {'F', 2, true, false, -2},
    {'G', 0, false, false, 0},
    {'H', 2, true, false, -2},
    {'I', 2, true, false, -2},
    {'J', 2, true, false, -1},
    {'K', 0, false, false, 0},
}};

// Region A at 9.99 scales to 999, which goes out as "0999".
constexpr std::size_t ShortestPriceText = 4;
constexpr std::size_t LongestNumber = 12;  // more than any field holds; still fits money times 10
const text::Currency One = text::Currency::fromUnits(1);

const RegionScale* scaleOf(char region)
{
    const auto found = std::find_if(RegionScales.begin(), RegionScales.end(),
                                    [region](const RegionScale& scale) { return scale.region == region; });
    // The pointer leads into the constant table, so it stays valid; null means the region has no
    // row.
    return found == RegionScales.end() ? nullptr : &*found;
}

int moneyExponent(char region)
{
    const RegionScale* scale = scaleOf(region);
    // An unknown region still has its money read, with the digits taken as they are, whereas it
    // gets no price text.
    return scale == nullptr ? 0 : scale->moneyExponent;
}

bool litresInHundredths(char commaLit) { return commaLit == '1' || commaLit == '2'; }

// value x 10^exponent, rounded to the money grid.
text::Currency timesPowerOfTen(text::Currency value, int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    const text::Currency factor = text::Currency::fromUnits(power);
    // A negative exponent divides by a whole power instead of multiplying by a fraction: 2000 with
    // -2 becomes 2000 / 100 = 20.
    return exponent >= 0 ? value * factor : value / factor;
}

std::optional<std::uint64_t> numberOf(std::string_view digits)
{
    // Empty text needs its own test because all_of accepts an empty range. The length limit also
    // means from_chars below cannot overflow, so its result needs no check.
    if (digits.empty() || digits.size() > LongestNumber) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::uint64_t wholeCount(text::Currency value)
{
    // Zero and below stop here, since a negative value cast to unsigned would wrap to a huge
    // count.
    return value <= text::Currency() ? 0 : static_cast<std::uint64_t>(value.roundedTo(0).raw() / text::Currency::Scale);
}

}  // namespace

std::string PriceText(char region, text::Currency price, const text::RegionalSettings& settings)
{
    const RegionScale* scale = scaleOf(region);
    if (scale == nullptr || price <= text::Currency()) return {};
    // The unscaled price decides: in region C 0.50 goes tenfold as "0005", while 1.00 goes as
    // "0001".
    const int exponent = scale->tenfoldBelowOne && price < One ? 1 : scale->priceExponent;
    const text::Currency value = timesPowerOfTen(price, exponent);
    // This looks at the scaled value: in region A 0.01 scales to exactly 1 and gives no text, 0.02
    // scales to 2 and gives "0002".
    if (scale->priceAboveOne && value <= One) return {};
    std::string text = currToStr(value, settings);
    if (text.size() < ShortestPriceText) text.insert(0, ShortestPriceText - text.size(), '0');
    return text;
}

std::optional<text::Currency> priceOfText(char region, std::string_view text, const text::RegionalSettings& settings)
{
    const RegionScale* scale = scaleOf(region);
    const std::optional<text::Currency> value = tryStrToCurr(text, settings);
    if (scale == nullptr || !value) return std::nullopt;
    const int exponent = scale->tenfoldBelowOne && *value < One ? 1 : scale->priceExponent;
    return timesPowerOfTen(*value, -exponent);
}

double LitresOf(char commaLit, std::string_view digits)
{
    const std::optional<std::uint64_t> number = numberOf(digits);
    if (!number) return 0.0;
    // "02000" is 20 litres under comma code "1" or "2", and 2000 under any other.
    return litresInHundredths(commaLit) ? static_cast<double>(*number) / 100.0 : static_cast<double>(*number);
}

text::Currency MoneyOf(char region, std::string_view digits)
{
    const std::optional<std::uint64_t> number = numberOf(digits);
    if (!number) return text::Currency();
    return timesPowerOfTen(text::Currency::fromUnits(static_cast<std::int64_t>(*number)), moneyExponent(region));
}

std::uint64_t litreCount(char commaLit, double litres)
{
    const double count = litresInHundredths(commaLit) ? litres * 100.0 : litres;
    // Rounding rather than cutting matters because 0.29 * 100 is slightly below 29 as a double and
    // would become 28.
    return count <= 0.0 ? 0 : static_cast<std::uint64_t>(std::llround(count));
}

std::uint64_t moneyCount(char region, text::Currency money)
{
    // The negated exponent undoes MoneyOf: 20.00 in region A becomes 2000. In region C 25 becomes
    // 2.5 and then 3, which reads back as 30.
    return wholeCount(timesPowerOfTen(money, -moneyExponent(region)));
}

Result<double> shiftTotaliserLitres(std::string_view digits)
{
    const std::optional<std::uint64_t> number = numberOf(digits);
    // Bad digits are refused here instead of read as 0, because 0 is a possible totaliser and the
    // caller could not tell them apart.
    if (!number) return Reject::NotDigits;
    return static_cast<double>(*number) / 100.0;
}

}  // namespace qem::till::drivers::petrotec
