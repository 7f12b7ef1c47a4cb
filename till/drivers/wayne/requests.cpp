/*
 * Builds the frames the till sends to a pump and, in the other direction, reads their data bytes
 * back as the pump would. A builder turns pump, hose and family into an address byte and data
 * values, and leaves the framing to shortFrame and longFrame. The readers share the builders'
 * bases and marks, so a changed constant reaches both directions at once. Prices and preset litres
 * go through a checking function first, which gives a Reject when the value does not fit its 16
 * bits.
 */
#include "till/drivers/wayne/requests.h"

#include "till/drivers/wayne/status.h"

#include <algorithm>
#include <cmath>

namespace qem::till::drivers::wayne {
namespace {

constexpr std::uint8_t AuthoriseHoseBase = 0x97;  // 0x98 authorises hose 1
constexpr std::uint8_t DirectAuthoriseMark = 0x20;
constexpr std::uint8_t M70AuthoriseMark = 0x32;
constexpr std::uint8_t PresetFrame2Mark = 0x11;
constexpr std::uint8_t PresetFrame3Mark = 0x16;

constexpr std::uint8_t IGemLitreSelectorBase = 0x30;
constexpr std::uint8_t MoneySelectorBase = 0x80;  // Direct and M70

// With 16 bits the highest price is 655.35 for Direct and iGem and 65.535 for M70.
constexpr std::int64_t LargestPriceField = 0xFFFF;
constexpr std::int64_t LargestPresetQuantity = 0xFFFF;
constexpr std::int64_t PresetShortfall = 150;  // counts the quantity falls short of the litres
constexpr std::int64_t LeastPresetQuantity = 50;

std::uint8_t selectorByte(Selector selector) { return static_cast<std::uint8_t>(selector); }

std::uint8_t authoriseMark(Family family) { return family == Family::M70 ? M70AuthoriseMark : DirectAuthoriseMark; }

// Ten-thousandths per unit of the price field.
std::int64_t rawPerPriceUnit(Family family)
{
    // This gives 10 for M70 and 100 for the others, so 1.23 (12300 raw) is 1230 or 123 in the
    // field.
    return family == Family::M70 ? text::Currency::Scale / 1000 : text::Currency::Scale / 100;
}

Bytes selectRequest(LinePump pump, const FrameValues& values)
{
    return longFrame(addressByte(pump, Command::Select), values);
}

std::optional<int> hoseOfOffset(int offset)
{
    // Offsets count from 0, hoses from 1. LineHose::of refuses what is outside 1 to 3, so the
    // readers can pass in an offset they have not checked, even a negative one.
    const Result<LineHose> hose = LineHose::of(offset + 1);
    if (!hose) return std::nullopt;
    return hose->number();
}

}  // namespace

Bytes statusRequest(LinePump pump) { return shortFrame(addressByte(pump, Command::Status)); }

Bytes authoriseRequest(LinePump pump, LineHose hose, Family family)
{
    const auto hoseByte = static_cast<std::uint8_t>(AuthoriseHoseBase + hose.number());
    return longFrame(addressByte(pump, Command::Authorise), {hoseByte, authoriseMark(family), 0, 0});
}

Result<std::uint16_t> presetQuantity(double litres, Family family)
{
    const double counts = std::round(litres * countsPerLitre(family));
    // NaN would pass both comparisons, so isfinite must stop it before the cast to an integer. The
    // upper limit is 65685 because 150 comes off afterwards, which leaves 65535.
    if (!std::isfinite(counts) || counts < 0 || counts > LargestPresetQuantity + PresetShortfall)
        return Reject::PresetOutOfRange;
    const auto count = static_cast<std::int64_t>(counts);
    // The subtraction is signed, so a small sale may drop below zero before max lifts it: 142
    // counts give -8, then 50. 629 counts give 479.
    return static_cast<std::uint16_t>(std::max(count - PresetShortfall, LeastPresetQuantity));
}

Bytes presetFrame2Request(LinePump pump, std::uint16_t quantity)
{
    // Quantity 479 is 0x01DF, so 0xDF goes out before 0x01; readPresetQuantity joins them in the
    // same order.
    const auto low = static_cast<std::uint8_t>(quantity & 0xFF);
    const auto high = static_cast<std::uint8_t>(quantity >> 8);
    return longFrame(addressByte(pump, Command::PresetFrame2), {0, PresetFrame2Mark, low, high});
}

Bytes presetFrame3Request(LinePump pump)
{
    return longFrame(addressByte(pump, Command::PresetFrame3), {0, PresetFrame3Mark, 0, 0});
}

Result<std::uint16_t> priceField(text::Currency price, Family family)
{
    const std::int64_t perUnit = rawPerPriceUnit(family);
    // Range is tested before precision, so a price that fails both is reported as out of range.
    // For Direct the limit is 6553500 raw; 12340 raw is below it but leaves 40 when divided by
    // 100, and is refused as too precise.
    if (price.raw() < 0 || price.raw() > LargestPriceField * perUnit) return Reject::PriceOutOfRange;
    if (price.raw() % perUnit != 0) return Reject::PriceTooPrecise;
    return static_cast<std::uint16_t>(price.raw() / perUnit);
}

text::Currency fieldPrice(std::uint16_t field, Family family)
{
    return text::Currency::fromRaw(field * rawPerPriceUnit(family));
}

Result<Bytes> priceRequest(LinePump pump, LineHose hose, text::Currency price, Family family)
{
    const Result<std::uint16_t> field = priceField(price, family);
    if (!field) return field.reason();
    const auto low = static_cast<std::uint8_t>(*field & 0xFF);
    const auto high = static_cast<std::uint8_t>(*field >> 8);
    return selectRequest(pump, {selectorByte(Selector::Price), hose.offset(), low, high});
}

std::uint8_t totaliserSelector(Family family, Totaliser totaliser, LineHose hose)
{
    const bool litres = totaliser == Totaliser::Litres;
    std::uint8_t base = 0;
    // The bases differ by family: selector 0x01 means hose 2's litres on Direct and M70 but hose
    // 2's money on iGem.
    if (family == Family::IGem)
        base = litres ? IGemLitreSelectorBase : 0;
    else
        base = litres ? 0 : MoneySelectorBase;
    return static_cast<std::uint8_t>(base + hose.offset());
}

Bytes totaliserRequest(LinePump pump, LineHose hose, Family family, Totaliser totaliser, Half half)
{
    // Only the first data byte tells the halves apart, so a full reading takes two requests with
    // the same selector byte.
    const Selector selector = half == Half::High ? Selector::TotaliserHigh : Selector::TotaliserLow;
    return selectRequest(pump, {selectorByte(selector), totaliserSelector(family, totaliser, hose), 0, 0});
}

Bytes igemSaleVolumeRequest(LinePump pump) { return selectRequest(pump, {selectorByte(Selector::SaleVolume), 0, 0, 0}); }

Bytes igemSaleMoneyRequest(LinePump pump) { return selectRequest(pump, {selectorByte(Selector::SaleMoney), 0, 0, 0}); }

std::optional<int> authorisedHose(const FrameValues& authorise, Family family)
{
    // The mark must fit the family: an M70 authorisation read as Direct gives nothing, whatever
    // its hose byte. d3 and d4 are not examined.
    if (authorise.d2 != authoriseMark(family)) return std::nullopt;
    return hoseOfOffset(authorise.d1 - AuthoriseHoseBase - 1);
}

std::optional<TotaliserTarget> readTotaliserSelector(Family family, std::uint8_t selector)
{
    for (Totaliser totaliser : {Totaliser::Litres, Totaliser::Money}) {
        const std::uint8_t first = totaliserSelector(family, totaliser, *LineHose::of(1));
        // The two selector ranges of a family do not overlap, so at most one totaliser matches.
        // Direct 0x81 is offset 129 from the litre base, which is no hose, then offset 1 from the
        // money base, which is hose 2.
        if (selector < first) continue;
        if (const std::optional<int> hose = hoseOfOffset(selector - first)) return TotaliserTarget{totaliser, *hose};
    }
    return std::nullopt;
}

std::optional<PriceDownload> readPriceDownload(const FrameValues& price, Family family)
{
    if (price.d1 != selectorByte(Selector::Price)) return std::nullopt;
    const std::optional<int> hose = hoseOfOffset(price.d2);
    if (!hose) return std::nullopt;
    // The shift binds tighter than the OR: 0x7B and 0x00 give 123, which is 1.23 for Direct.
    return PriceDownload{*hose, fieldPrice(static_cast<std::uint16_t>(price.d3 | price.d4 << 8), family)};
}

std::optional<std::uint16_t> readPresetQuantity(const FrameValues& frame2)
{
    if (frame2.d1 != 0 || frame2.d2 != PresetFrame2Mark) return std::nullopt;
    return static_cast<std::uint16_t>(frame2.d3 | frame2.d4 << 8);
}

bool isPresetFrame3(const FrameValues& values) { return values == FrameValues{0, PresetFrame3Mark, 0, 0}; }

}  // namespace qem::till::drivers::wayne
