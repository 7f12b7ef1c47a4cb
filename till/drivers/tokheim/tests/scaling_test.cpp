// Region and comma codes: what goes out for a price, a money limit and a volume limit, and what
// comes back for the digits read, per loop, region and model; what is refused rather than cut.

#include "till/drivers/tokheim/scaling.h"

#include <gtest/gtest.h>

#include <limits>

namespace qem::till::drivers::tokheim {
namespace {

// The comma code matters only for volumes, so the price and money tests leave it at 1. The type
// must be one dispenserLayout knows, as the result is dereferenced unchecked.
PumpScaling scalingFor(Loop loop, char region, int type, char commaLit = '1')
{
    return PumpScaling(loop, region, commaLit, *dispenserLayout(type));
}

// Labels a failed case, for example A/1/156 for loop A, region 1, type 156.
std::string name(Loop loop, char region, int type)
{
    return std::string(loop == Loop::A ? "A/" : "B/") + region + "/" + std::to_string(type);
}

// Money is written in ten-thousandths.
struct RegionCase {
    Loop loop;
    char region;
    int type;
    std::int64_t price;           // sent as priceDigits
    // Sent and read values have their own columns because the scales are not always the reverse of
    // each other. Region C sends 1234.00 as 1234 but reads 1234 as 12340.00.
    std::uint64_t priceDigits;
    std::uint64_t moneyDigits;    // what 123.45 goes out as
    std::int64_t priceRead;       // what the digits 1234 read as
    std::int64_t moneyRead;
};

// Holds nothing itself; it lets the two lists below, one for each loop, run through the same test.
class RegionTable : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTable, ScalesBothWaysAsTheRegionSays)
{
    const RegionCase& c = GetParam();
    const PumpScaling scaling = scalingFor(c.loop, c.region, c.type);
    const auto price = scaling.formatPrice(text::Currency::fromRaw(c.price));
    // Stops the case here if the price was refused, since the next line reads the value.
    ASSERT_TRUE(price) << name(c.loop, c.region, c.type) << ": " << describe(price.reason());
    EXPECT_EQ(*price, c.priceDigits) << name(c.loop, c.region, c.type);
    // The amount is 123.45 in each case. Regions that send fewer decimals drop the rest: region D,
    // which sends whole units, gives 123, and region C, which sends a tenth, gives 12 from 12.345.
    EXPECT_EQ(*scaling.formatMoney(text::Currency::fromRaw(1234500)), c.moneyDigits) << name(c.loop, c.region, c.type);
    EXPECT_EQ(scaling.parsePrice(1234), text::Currency::fromRaw(c.priceRead)) << name(c.loop, c.region, c.type);
    EXPECT_EQ(scaling.parseMoney(1234), text::Currency::fromRaw(c.moneyRead)) << name(c.loop, c.region, c.type);
}

// Region A appears with both price widths because its scale depends on the model. Type 156 sends
// 1.234 as 1234 and 123.45 as 12345, while types 147 and 149 send 12.34 as 1234 and 123.45 as
// 123450.
INSTANTIATE_TEST_SUITE_P(
    LoopA, RegionTable,
    ::testing::Values(RegionCase{Loop::A, '1', 153, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::A, '1', 149, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::A, '2', 156, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::A, 'A', 156, 12340, 1234, 12345, 12340, 123400},
                      RegionCase{Loop::A, 'A', 147, 123400, 1234, 123450, 123400, 123400},
                      RegionCase{Loop::A, 'A', 149, 123400, 1234, 123450, 123400, 123400},
                      RegionCase{Loop::A, 'B', 153, 12340, 1234, 12345, 12340, 123400},
                      RegionCase{Loop::A, 'C', 156, 12340000, 1234, 12, 123400000, 123400000},
                      RegionCase{Loop::A, 'D', 156, 1234000, 1234, 123, 1234000, 12340000},
                      RegionCase{Loop::A, 'E', 150, 12340, 1234, 12345, 12340, 123400},
                      RegionCase{Loop::A, 'F', 156, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::A, 'G', 156, 12340000, 1234, 12345, 12340000, 12340000},
                      RegionCase{Loop::A, 'H', 153, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::A, 'I', 153, 123400, 1234, 1234, 123400, 1234000},
                      RegionCase{Loop::A, 'J', 156, 123400, 1234, 1234, 123400, 1234000},
                      RegionCase{Loop::A, 'K', 156, 1234000, 1234, 1234, 1234000, 1234000},
                      RegionCase{Loop::A, 'L', 150, 1234000, 1234, 1234, 1234000, 1234000}));

INSTANTIATE_TEST_SUITE_P(
    LoopB, RegionTable,
    ::testing::Values(RegionCase{Loop::B, '1', 153, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::B, '2', 156, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::B, 'A', 150, 12340, 1234, 12345, 12340, 123400},
                      RegionCase{Loop::B, 'B', 156, 12340, 1234, 12345, 12340, 123400},
                      RegionCase{Loop::B, 'E', 153, 12340, 1234, 12345, 12340, 123400},
                      RegionCase{Loop::B, 'C', 156, 12340000, 1234, 12, 123400000, 123400000},
                      RegionCase{Loop::B, 'D', 150, 1234000, 1234, 123, 1234000, 12340000},
                      RegionCase{Loop::B, 'F', 156, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::B, 'H', 150, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::B, 'I', 153, 123400, 1234, 12345, 123400, 123400},
                      RegionCase{Loop::B, 'J', 156, 123400, 1234, 1234, 123400, 1234000},
                      RegionCase{Loop::B, 'G', 156, 12340000, 1234, 12345, 12340000, 12340000},
                      RegionCase{Loop::B, 'K', 150, 12340000, 1234, 12345, 12340000, 12340000}));

// The least price a region and model take: "above 1" (or above 0) of the scaled price.
struct LeastPriceCase {
    Loop loop;
    char region;
    int type;
    // In ten-thousandths, so 100 is 0.01 and 10 is 0.001.
    std::int64_t price;
    std::optional<std::uint64_t> digits;  // nothing: the price gives no text
};

TEST(RegionLeastPrice, APriceAtOrBelowItsRegionsLeastGivesNoText)
{
    // The limit applies to the scaled number, not to the price. In region 1, 0.01 scales to 1:
    // type 153 needs more than 1 and refuses it, but takes 0.02 as 2, while type 156 needs only
    // more than 0 and sends 1. Region 2 has the two models the other way round. In region C the
    // digits do not grow with the price: 0.90 goes as 9 and 1.00 as 1.
    const LeastPriceCase cases[] = {
        {Loop::A, '1', 153, 100, {}},  {Loop::A, '1', 153, 200, 2},  {Loop::A, '1', 156, 100, 1},
        {Loop::A, '2', 156, 100, {}},  {Loop::A, '2', 153, 100, 1},  {Loop::A, 'A', 156, 10, 1},
        {Loop::A, 'A', 153, 10, 1},    {Loop::A, 'B', 156, 10, {}},  {Loop::A, 'B', 153, 10, 1},
        {Loop::A, 'E', 156, 10, {}},   {Loop::A, 'F', 156, 100, {}}, {Loop::A, 'F', 153, 100, 1},
        {Loop::A, 'H', 153, 100, {}},  {Loop::A, 'H', 156, 100, 1},  {Loop::A, 'I', 153, 100, {}},
        {Loop::A, 'J', 156, 100, {}},  {Loop::A, 'J', 153, 100, 1},
        // Loop B: A, B, E, F, H, I, J above 1 for every model.
        {Loop::B, 'A', 153, 10, {}},   {Loop::B, 'A', 153, 20, 2},   {Loop::B, 'B', 150, 10, {}},
        {Loop::B, 'E', 156, 10, {}},   {Loop::B, 'F', 153, 100, {}}, {Loop::B, 'H', 150, 100, {}},
        {Loop::B, 'I', 156, 100, {}},  {Loop::B, 'J', 153, 100, {}}, {Loop::B, '1', 156, 100, 1},
        {Loop::B, '1', 153, 100, {}},
        // Region C sends a price below 1 ten times over.
        {Loop::A, 'C', 156, 5000, 5},  {Loop::A, 'C', 156, 10000, 1}, {Loop::B, 'C', 153, 9000, 9},
    };
    for (const LeastPriceCase& c : cases) {
        const auto price = scalingFor(c.loop, c.region, c.type).formatPrice(text::Currency::fromRaw(c.price));
        // An empty expected value means a refusal, which must also carry the reason NoPrice, so a
        // refusal for width or decimals would not pass.
        if (c.digits) {
            ASSERT_TRUE(price) << name(c.loop, c.region, c.type) << " " << c.price;
            EXPECT_EQ(*price, *c.digits) << name(c.loop, c.region, c.type);
        } else {
            ASSERT_FALSE(price) << name(c.loop, c.region, c.type) << " " << c.price;
            EXPECT_EQ(price.reason(), Reject::NoPrice) << name(c.loop, c.region, c.type);
        }
    }
}

TEST(PriceRefusal, APriceThatCannotGoWholeIsRefusedNeverCutNorSentAsZero)
{
    struct Case {
        Loop loop;
        char region;
        int type;
        std::int64_t price;
        Reject reason;
    };
    // The reasons are kept apart by which rule breaks. In region 1, 100.00 gives 10000, one digit
    // too many for type 156, while 12.345 gives 1234.5, which fits but is not whole. In region G
    // the price goes in whole units, so 12.50 is already not whole. Region letters are
    // case-sensitive, and L is known on loop A only.
    const Case cases[] = {
        // No price, or a price that is not above zero, in every region.
        {Loop::A, '1', 156, 0, Reject::NoPrice},
        {Loop::A, 'G', 156, 0, Reject::NoPrice},
        {Loop::A, 'D', 150, -123400, Reject::NoPrice},
        {Loop::B, 'K', 150, 0, Reject::NoPrice},
        // Wider than the model's price field: 22.49 in region A is 22490.
        {Loop::A, 'A', 156, 224900, Reject::PriceTooWide},
        {Loop::B, 'A', 153, 224900, Reject::PriceTooWide},
        {Loop::A, '1', 156, 1000000, Reject::PriceTooWide},
        {Loop::A, 'G', 153, 100000000, Reject::PriceTooWide},
        // More decimals than the digits carry.
        {Loop::A, '1', 156, 123450, Reject::PriceNotWhole},
        {Loop::A, 'G', 156, 125000, Reject::PriceNotWhole},
        {Loop::A, 'C', 156, 500, Reject::PriceNotWhole},  // 0.05 is 0.5 after the ten
        {Loop::B, 'D', 150, 123450, Reject::PriceNotWhole},
        // No conversion for the region.
        {Loop::A, 'M', 156, 123400, Reject::UnknownRegion},
        {Loop::A, 'a', 156, 123400, Reject::UnknownRegion},
        {Loop::A, ' ', 156, 123400, Reject::UnknownRegion},
        {Loop::B, 'L', 156, 123400, Reject::UnknownRegion},
    };
    for (const Case& c : cases) {
        const auto price = scalingFor(c.loop, c.region, c.type).formatPrice(text::Currency::fromRaw(c.price));
        ASSERT_FALSE(price) << name(c.loop, c.region, c.type) << " " << c.price;
        EXPECT_EQ(price.reason(), c.reason) << name(c.loop, c.region, c.type) << " " << c.price;
    }
    // The same 22.49 fits a six-digit model of region A, and region 1 at four digits.
    EXPECT_EQ(*scalingFor(Loop::A, 'A', 147).formatPrice(text::Currency::fromRaw(224900)), 2249u);
    // Region 1 sends hundredths where region A sends thousandths on this model, so the same price
    // needs four digits and not five.
    EXPECT_EQ(*scalingFor(Loop::A, '1', 156).formatPrice(text::Currency::fromRaw(224900)), 2249u);
    // 100.00, refused above for type 156, is only a matter of width: six digits hold 10000.
    EXPECT_EQ(*scalingFor(Loop::A, '1', 149).formatPrice(text::Currency::fromRaw(1000000)), 10000u);
}

// A limit is treated differently from a price: decimals that do not fit are dropped and a value
// that is too large is lowered to the field's largest, so the limit sent is not above the one
// given. A price with either fault is refused.
TEST(MoneyLimit, GoesRoundedDownAndAtMostTheFieldsLargestValue)
{
    struct Case {
        Loop loop;
        char region;
        int type;
        std::int64_t money;
        std::uint64_t digits;
    };
    // The field is six digits wide on the four-digit models and eight on the six-digit ones. Below
    // zero goes as 0. Region C sends a tenth, but 5.00 would give 0.5 and lose everything, so
    // below 1 the amount itself goes, as 5; 9.99 goes as 9 in the same way, and 123.45 as 12. The
    // last case is 9999999.00 in tenths, far beyond six digits, and goes as 999999.
    const Case cases[] = {
        {Loop::A, '1', 156, 123456, 1234},             // 12.3456: 1234.56 goes as 1234
        {Loop::A, '1', 156, 999999900, 999999},        // 99999.99 is wider than six digits
        {Loop::A, '1', 149, 999999900, 9999999},       // and fits eight
        {Loop::A, 'A', 147, 9999999900, 99999999},     // x 1000 at eight digits
        {Loop::A, '1', 156, -10000, 0},
        {Loop::A, '1', 156, 0, 0},
        {Loop::A, 'C', 156, 50000, 5},                 // M / 10 below 1: M
        {Loop::A, 'C', 156, 99900, 9},
        {Loop::B, 'C', 150, 1234500, 12},
        {Loop::B, 'J', 153, 99999990000, 999999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(*scalingFor(c.loop, c.region, c.type).formatMoney(text::Currency::fromRaw(c.money)), c.digits)
            << name(c.loop, c.region, c.type) << " " << c.money;
    // Lowering and rounding do not hide an unknown region: without a scale there is no number to
    // send, so this is still refused.
    EXPECT_EQ(scalingFor(Loop::A, 'Z', 156).formatMoney(text::Currency::fromRaw(10000)).reason(),
              Reject::UnknownRegion);
}

TEST(UnknownRegion, ReadsTheDigitsUnscaled)
{
    // Region L is known on loop A but not on loop B, so this pairing is an unknown region although
    // the letter is in use.
    const PumpScaling scaling = scalingFor(Loop::B, 'L', 156);
    // Reading does not refuse as formatPrice does. The digits are taken as whole units, so 1234
    // reads as 1234.00.
    EXPECT_EQ(scaling.parsePrice(1234), text::Currency::fromRaw(12340000));
    EXPECT_EQ(scaling.parseMoney(999999), text::Currency::fromRaw(9999990000));
}

TEST(VolumeByCommaCode, GoesRoundedToTheCodesDecimalsAndAtMostSixDigits)
{
    struct Case {
        char commaLit;
        double litres;
        std::uint64_t digits;
    };
    // Code 1 sends thousandths and code 2 hundredths, rounded to the nearest: 12.3456 gives 12346
    // and 12.3454 gives 12345. The same 9999.99 fits exactly under code 2, but under code 1 it
    // would be 9999990 and is lowered to 999999. Negative volumes and NaN go as 0. NaN needs a
    // case of its own, since every ordered comparison with it is false and a plain range check can
    // let it through.
    const Case cases[] = {
        {'1', 60.0, 60000},    {'1', 12.3456, 12346},   {'1', 12.3454, 12345},  {'1', 999.999, 999999},
        {'1', 9999.99, 999999}, {'2', 9999.99, 999999},  {'2', 12.346, 1235},    {'2', 60.0, 6000},
        {'1', 0.0, 0},         {'1', -5.0, 0},          {'2', std::numeric_limits<double>::quiet_NaN(), 0},
        {'2', 1e12, 999999},
    };
    for (const Case& c : cases) {
        const auto volume = scalingFor(Loop::A, '1', 156, c.commaLit).formatVolume(c.litres);
        ASSERT_TRUE(volume) << c.commaLit << " " << c.litres;
        EXPECT_EQ(*volume, c.digits) << c.commaLit << " " << c.litres;
    }
    // Without a known code the scale is unknown, so even an ordinary volume is refused here and
    // not sent unscaled.
    for (char commaLit : {'0', '3', ' ', 'A'})
        EXPECT_EQ(scalingFor(Loop::A, '1', 156, commaLit).formatVolume(60.0).reason(), Reject::UnknownCommaCode)
            << commaLit;
}

TEST(VolumeByCommaCode, DisplayAndTotalsReadTheirOwnScale)
{
    struct Case {
        char commaLit;
        double display;
        double total;
    };
    // The digits 12345 are the same throughout. Under code 2 the display has two decimals but the
    // totals have three, so one parser cannot serve for both. Code 9 is not known; reading then
    // leaves the digits unscaled, where formatVolume refuses.
    for (const Case& c : {Case{'1', 12.345, 12.345}, Case{'2', 123.45, 12.345}, Case{'9', 12345.0, 12345.0}}) {
        const PumpScaling scaling = scalingFor(Loop::A, '1', 150, c.commaLit);
        EXPECT_DOUBLE_EQ(scaling.parseDisplayVolume(12345), c.display) << c.commaLit;
        EXPECT_DOUBLE_EQ(scaling.parseTotalVolume(12345), c.total) << c.commaLit;
    }
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
