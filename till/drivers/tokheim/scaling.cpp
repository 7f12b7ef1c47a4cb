/*
 * Converts prices, money and litres to the whole digits exchanged with a pump, and back. The
 * constructor finds the row for the loop, region and model once, and the price and money methods
 * work from it; volumes depend on the comma code alone. When no row or code fits, formatting
 * refuses but parsing takes the digits as they stand. Prices and money are worked out in integer
 * fractions, so a price with too many decimals is detected exactly, while volumes use double.
 */
#include "till/drivers/tokheim/scaling.h"

#include "common/linecodec/linebytes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace qem::till::drivers::tokheim {

namespace {

// A 64-bit raw amount times a power of ten can pass 64 bits, hence the wider type. The
// __extension__ mark keeps pedantic builds from complaining about it.
__extension__ using WideValue = __int128;

// What a scaled price must exceed to give a text.
enum class Above { Nothing, Zero, One };

// The digits are the value times 10 to the exponent; with `smallTakesNextPower` a scaled value
// below 1 is taken one power of ten higher instead.
struct Scale {
    int exponent = 0;
    Above above = Above::Nothing;
    bool smallTakesNextPower = false;
};

// The exponent must not be negative, as the loop would then return 1; callers negate it first.
constexpr WideValue powerOfTen(int exponent)
{
    WideValue result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

// A money value times 10 to the exponent, kept as a fraction so that nothing is rounded on the way.
struct Scaled {
    WideValue numerator = 0;
    WideValue denominator = 1;

    // A negative exponent enlarges the denominator instead of dividing the numerator, so no
    // remainder is lost before whole() looks at it.
    Scaled(text::Currency value, int exponent) : numerator(value.raw()), denominator(text::Currency::Scale)
    {
        if (exponent >= 0)
            numerator *= powerOfTen(exponent);
        else
            denominator *= powerOfTen(-exponent);
    }
    bool whole() const { return numerator % denominator == 0; }
    // Compared by multiplication, since dividing first would cut 1.5 down to 1 and make it fail a
    // bound of 1.
    bool exceeds(int bound) const { return numerator > bound * denominator; }
    bool belowOne() const { return numerator < denominator; }
    WideValue wholePart() const { return numerator / denominator; }
};

Scaled applyScale(text::Currency value, const Scale& scale)
{
    const Scaled scaled(value, scale.exponent);
    // Only one step up is taken: at exponent 0, 0.5 becomes 5, while 0.05 becomes 0.5 and is still
    // not whole.
    if (scale.smallTakesNextPower && scaled.belowOne())
        return Scaled(value, scale.exponent + 1);
    return scaled;
}

text::Currency fromDigits(std::uint64_t digits, int exponent)
{
    // Multiplying by the currency's scale before dividing keeps the decimals: 1459 at exponent -3
    // gives 1.459. What is finer than the currency's smallest unit is cut off.
    const WideValue raw = static_cast<WideValue>(digits) * text::Currency::Scale;
    return text::Currency::fromRaw(static_cast<std::int64_t>(exponent >= 0 ? raw * powerOfTen(exponent)
                                                                      : raw / powerOfTen(-exponent)));
}

// One row of a region table: the row holds for the region and, when `onlyTypes` names any, for
// those models alone; rows for some models come before the region's row for the rest.
struct Rule {
    char region;
    std::array<int, 2> onlyTypes;
    Scale price;
    Scale money;
    int priceRead;  // what is read is the digits times 10 to this exponent
    int moneyRead;
};

constexpr Scale RegionCPrice{0, Above::Nothing, true};  // P, but P x 10 below 1
constexpr Scale RegionCMoney{-1, Above::Nothing, true};  // M / 10, but M below 1

constexpr std::array<Rule, 24> LoopARules = {{
    {'1', {153, 0}, {2, Above::One}, {2}, -2, -2},
    {'1', {}, {2}, {2}, -2, -2},
    {'2', {156, 0}, {2, Above::One}, {2}, -2, -2},
    {'2', {}, {2}, {2}, -2, -2},
    {'A', {147, 149}, {2}, {3}, -2, -2},
    {'A', {156, 0}, {3, Above::Zero}, {2}, -3, -2},
    {'A', {}, {3}, {2}, -3, -2},
    {'B', {156, 0}, {3, Above::One}, {2}, -3, -2},
    {'B', {}, {3}, {2}, -3, -2},
    {'C', {}, RegionCPrice, RegionCMoney, 1, 1},
    {'D', {}, {1}, {0}, -1, 0},
    {'E', {156, 0}, {3, Above::One}, {2}, -3, -2},
    {'E', {}, {3}, {2}, -3, -2},
    {'F', {156, 0}, {2, Above::One}, {2}, -2, -2},
    {'F', {}, {2}, {2}, -2, -2},
    {'G', {}, {0}, {2}, 0, 0},
    {'H', {153, 0}, {2, Above::One}, {2}, -2, -2},
    {'H', {}, {2}, {2}, -2, -2},
    {'I', {153, 0}, {2, Above::One}, {1}, -2, -1},
    {'I', {}, {2}, {1}, -2, -1},
    {'J', {156, 0}, {2, Above::One}, {1}, -2, -1},
    {'J', {}, {2}, {1}, -2, -1},
    {'K', {}, {1}, {1}, -1, -1},
    {'L', {}, {1}, {1}, -1, -1},
}};

// A region can scale differently on each loop: for region 'A' and type 147 the price goes times
// 100 on loop A but times 1000 here. A row number therefore means something only together with its
// loop.
constexpr std::array<Rule, 15> LoopBRules = {{
    {'1', {153, 0}, {2, Above::One}, {2}, -2, -2},
    {'1', {}, {2}, {2}, -2, -2},
    {'2', {156, 0}, {2, Above::One}, {2}, -2, -2},
    {'2', {}, {2}, {2}, -2, -2},
    {'A', {}, {3, Above::One}, {2}, -3, -2},
    {'B', {}, {3, Above::One}, {2}, -3, -2},
    {'E', {}, {3, Above::One}, {2}, -3, -2},
    {'C', {}, RegionCPrice, RegionCMoney, 1, 1},
    {'D', {}, {1}, {0}, -1, 0},
    {'F', {}, {2, Above::One}, {2}, -2, -2},
    {'H', {}, {2, Above::One}, {2}, -2, -2},
    {'I', {}, {2, Above::One}, {2}, -2, -2},
    {'J', {}, {2, Above::One}, {1}, -2, -1},
    {'G', {}, {0}, {2}, 0, 0},
    {'K', {}, {0}, {2}, 0, 0},
}};

std::span<const Rule> rulesOf(Loop loop)
{
    if (loop == Loop::A) return LoopARules;
    return LoopBRules;
}

int findRow(Loop loop, char region, int type)
{
    const std::span<const Rule> rules = rulesOf(loop);
    // The first match wins, so a model's row placed below the region's general row would never be
    // reached. On loop A, region 'A' with type 156 passes the row for 147 and 149 and stops at the
    // next. A first type of 0 means every model; a 0 in second place is filler.
    const auto found = std::find_if(rules.begin(), rules.end(), [&](const Rule& rule) {
        const bool forEveryType = rule.onlyTypes[0] == 0;
        return rule.region == region && (forEveryType || std::ranges::count(rule.onlyTypes, type) > 0);
    });
    return found == rules.end() ? -1 : static_cast<int>(found - rules.begin());
}

const Rule* ruleAt(Loop loop, int row)
{
    return row < 0 ? nullptr : &rulesOf(loop)[static_cast<std::size_t>(row)];
}

bool aboveBound(const Scaled& scaled, Above above)
{
    switch (above) {
    case Above::Nothing: return true;
    case Above::Zero: return scaled.exceeds(0);
    case Above::One: return scaled.exceeds(1);
    }
    return false;
}

constexpr char CommaThousandths = '1';
constexpr char CommaHundredths = '2';

}  // namespace

PumpScaling::PumpScaling(Loop loop, char region, char commaLit, const DispenserLayout& layout)
    : loop_(loop), row_(findRow(loop, region, layout.type)), commaLit_(commaLit), layout_(layout)
{
}

Result<std::uint64_t> PumpScaling::formatPrice(text::Currency price) const
{
    const Rule* rule = ruleAt(loop_, row_);
    if (!rule) return Reject::UnknownRegion;
    // The order of the checks decides the reason given. With exponent 2 and a bound of one, 0.01
    // scales to exactly 1 and is NoPrice, 1.459 scales to 145.9 and is PriceNotWhole, and 1.45
    // passes as 145.
    if (price <= text::Currency()) return Reject::NoPrice;
    const Scaled scaled = applyScale(price, rule->price);
    if (!aboveBound(scaled, rule->price.above)) return Reject::NoPrice;
    if (!scaled.whole()) return Reject::PriceNotWhole;
    if (scaled.wholePart() > linecodec::largestValue(layout_.priceDigits)) return Reject::PriceTooWide;
    return static_cast<std::uint64_t>(scaled.wholePart());
}

Result<std::uint64_t> PumpScaling::formatMoney(text::Currency money) const
{
    const Rule* rule = ruleAt(loop_, row_);
    if (!rule) return Reject::UnknownRegion;
    // Unlike a price, an amount is fitted rather than refused once the region is known: zero or
    // less goes as 0, a fraction is cut (12.345 at exponent 2 gives 1234), and too large an amount
    // becomes the largest the field holds.
    if (money <= text::Currency()) return std::uint64_t{0};
    const WideValue digits = applyScale(money, rule->money).wholePart();
    return static_cast<std::uint64_t>(std::min<WideValue>(digits, linecodec::largestValue(layout_.moneyDigits)));
}

Result<std::uint64_t> PumpScaling::formatVolume(double litres) const
{
    double perLitre = 0;
    if (commaLit_ == CommaThousandths)
        perLitre = 1000;
    else if (commaLit_ == CommaHundredths)
        perLitre = 100;
    else
        return Reject::UnknownCommaCode;
    // The negated test also turns a NaN into 0, which `litres <= 0` would let through. An unknown
    // comma code has been refused by now, even for 0 litres.
    if (!(litres > 0)) return std::uint64_t{0};
    const double largest = static_cast<double>(linecodec::largestValue(VolumeDigits));
    const double scaled = std::round(litres * perLitre);
    // The cap is applied while the value is still a double, because casting one too large for the
    // integer type is undefined. With comma code '2', 12.346 litres round to 1235.
    return scaled >= largest ? linecodec::largestValue(VolumeDigits) : static_cast<std::uint64_t>(scaled);
}

text::Currency PumpScaling::parsePrice(std::uint64_t digits) const
{
    const Rule* rule = ruleAt(loop_, row_);
    return fromDigits(digits, rule ? rule->priceRead : 0);
}

text::Currency PumpScaling::parseMoney(std::uint64_t digits) const
{
    const Rule* rule = ruleAt(loop_, row_);
    return fromDigits(digits, rule ? rule->moneyRead : 0);
}

double PumpScaling::parseDisplayVolume(std::uint64_t digits) const
{
    if (commaLit_ == CommaThousandths) return static_cast<double>(digits) / 1000;
    if (commaLit_ == CommaHundredths) return static_cast<double>(digits) / 100;
    return static_cast<double>(digits);
}

double PumpScaling::parseTotalVolume(std::uint64_t digits) const
{
    // Totals are in thousandths under either known code, unlike the display volume: with code '2',
    // the digits 12345 are 123.45 litres on the display but 12.345 in a total.
    if (commaLit_ == CommaThousandths || commaLit_ == CommaHundredths) return static_cast<double>(digits) / 1000;
    return static_cast<double>(digits);
}

}  // namespace qem::till::drivers::tokheim
