// Price and preset blocks: exact bytes, refusal of values the digits cannot carry, and the pump's
// reading of a block.

#include "till/drivers/gilbarco/blocks.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::gilbarco {
namespace {

// Raw currency counts ten-thousandths, so 999 cents are raw 99900.
text::Currency cents(std::int64_t count) { return text::Currency::fromRaw(count * 100); }

struct PriceCase {
    std::int64_t cents;
    bool newFormat;
    // The new format's text has five digits, of which the block carries the first four: "12340"
    // travels as 4, 3, 2, 1. The old format's four digits all travel.
    const char* digitText;
    // The low nibbles from 0xFF up to and including the check add up to a multiple of 16. For 9.99
    // in the new format they come to 75 before the check, so the check is 5 and the sum 80.
    Bytes block;
};

class PriceBlock : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceBlock, TravelsLeastSignificantDigitFirstWithItsCheckByte)
{
    const PriceCase& c = GetParam();
    const auto text = priceDigitText(cents(c.cents), c.newFormat);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.digitText);
    const auto block = encodePriceBlock(cents(c.cents), c.newFormat);
    ASSERT_TRUE(block);
    EXPECT_EQ(*block, c.block);

    // The block is read back as the pump would read it, so an error in the digit order cannot hide
    // in one direction.
    const auto read = decodeDataBlock(*block);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, BlockKind::Price);
    // The block does not say which format it is in, so the reader must be given the one it was
    // written with.
    EXPECT_EQ(blockPrice(read->digits, c.newFormat), cents(c.cents));
}

INSTANTIATE_TEST_SUITE_P(
    BothFormats, PriceBlock,
    ::testing::Values(
        // New format, hundredths: 9.99 gets 0, 9, 9, 9, travelling E9, E9, E9, E0.
        PriceCase{999, true, "09990", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE9, 0xE9, 0xE9, 0xE0, 0xFB, 0xE5, 0xF0}},
        PriceCase{1234, true, "12340", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE4, 0xE3, 0xE2, 0xE1, 0xFB, 0xE6, 0xF0}},
        PriceCase{9999, true, "99990", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE9, 0xE9, 0xE9, 0xE9, 0xFB, 0xEC, 0xF0}},
        PriceCase{100, true, "01000", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE0, 0xE0, 0xE1, 0xE0, 0xFB, 0xEF, 0xF0}},
        // Old format, thousandths ending in 0: 1.99 gets 1, 9, 9, 0.
        PriceCase{199, false, "1990", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE0, 0xE9, 0xE9, 0xE1, 0xFB, 0xED, 0xF0}},
        PriceCase{999, false, "9990", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE0, 0xE9, 0xE9, 0xE9, 0xFB, 0xE5, 0xF0}}));

TEST(PriceBlockRefusal, APriceTheFourDigitsCannotCarryIsRefusedNeverCut)
{
    struct Case {
        std::int64_t raw;  // ten-thousandths
        bool newFormat;
        Reject reason;
    };
    // The two formats have different ranges: 10.00 is too much for the old one, while the new one
    // reaches 99.99. The last two rows lie within range and fail only for their fraction of a
    // cent, 1.999 and 12.345.
    const Case cases[] = {
        {0, true, Reject::PriceOutOfRange},
        {-12340, true, Reject::PriceOutOfRange},
        {9900, false, Reject::PriceOutOfRange},     // 0.99 is below the lowest price
        {5000, true, Reject::PriceOutOfRange},      // 0.50 would arrive as 5.00
        {100000, false, Reject::PriceOutOfRange},   // 10.00 would arrive as 1.000
        {1000000, true, Reject::PriceOutOfRange},   // 100.00 would arrive as 10.00
        {19990, false, Reject::PriceNotWholeHundredths},
        {123450, true, Reject::PriceNotWholeHundredths},
    };
    for (const Case& c : cases) {
        const text::Currency price = text::Currency::fromRaw(c.raw);
        // The digit text and the block are asked separately, since both must refuse, and for the
        // same reason.
        ASSERT_FALSE(priceDigitText(price, c.newFormat)) << price;
        EXPECT_EQ(priceDigitText(price, c.newFormat).reason(), c.reason) << price;
        ASSERT_FALSE(encodePriceBlock(price, c.newFormat)) << price;
        EXPECT_EQ(encodePriceBlock(price, c.newFormat).reason(), c.reason) << price;
    }
}

TEST(PresetBlock, CarriesTheAmountInHundredthsFiveDigitsLeastSignificantFirst)
{
    struct Case {
        std::int64_t raw;
        const char* digitText;
        Bytes block;
    };
    // Raw amounts are divided by 100 and rounded: 1500040 gives 15000.4 and so 15000, while
    // 1500050 gives 15000.5 and so 15001.
    const Case cases[] = {
        // 150.00 travels as E0, E0, E0, E5, E1 between F8 and FB.
        {1500000, "15000", {0xFF, 0xE6, 0xF2, 0xF8, 0xE0, 0xE0, 0xE0, 0xE5, 0xE1, 0xFB, 0xE0, 0xF0}},
        {100, "00001", {0xFF, 0xE6, 0xF2, 0xF8, 0xE1, 0xE0, 0xE0, 0xE0, 0xE0, 0xFB, 0xE5, 0xF0}},
        {9999900, "99999", {0xFF, 0xE6, 0xF2, 0xF8, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xFB, 0xE9, 0xF0}},
        // Written with no decimals of hundredths: halves go up.
        {1500040, "15000", {0xFF, 0xE6, 0xF2, 0xF8, 0xE0, 0xE0, 0xE0, 0xE5, 0xE1, 0xFB, 0xE0, 0xF0}},
        {1500050, "15001", {0xFF, 0xE6, 0xF2, 0xF8, 0xE1, 0xE0, 0xE0, 0xE5, 0xE1, 0xFB, 0xEF, 0xF0}},
    };
    for (const Case& c : cases) {
        const text::Currency preset = text::Currency::fromRaw(c.raw);
        ASSERT_TRUE(presetDigitText(preset)) << preset;
        EXPECT_EQ(*presetDigitText(preset), c.digitText);
        ASSERT_TRUE(encodePresetBlock(preset)) << preset;
        EXPECT_EQ(*encodePresetBlock(preset), c.block) << preset;
        // std::stoi reads in base 10, so the leading zeros of "00001" do no harm. The kind must
        // come from the block's own header, as the reader is not told what to expect.
        EXPECT_EQ(*decodeDataBlock(c.block), (DataBlock{BlockKind::Preset, static_cast<std::uint32_t>(std::stoi(c.digitText))}));
    }
}

TEST(PresetBlockRefusal, NothingAndAmountsOfAThousandOrMoreAreRefused)
{
    // The range is judged after rounding. Raw 40 is above zero but rounds to 0 hundredths, and
    // 9999950 is below a thousand but rounds up to 1000.00, which needs a sixth digit.
    for (std::int64_t raw : {0LL, 40LL, -1500000LL, 9999950LL, 10000000LL, 250000000LL}) {
        const auto block = encodePresetBlock(text::Currency::fromRaw(raw));
        ASSERT_FALSE(block) << raw;
        EXPECT_EQ(block.reason(), Reject::PresetOutOfRange) << raw;
    }
}

TEST(DataBlockReading, AGarbledBlockIsRefusedWithItsReason)
{
    // The new format's block for 9.99, the same bytes as in the price cases above.
    const Bytes good = {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE9, 0xE9, 0xE9, 0xE0, 0xFB, 0xE5, 0xF0};
    // Positions count from 0 here. Each call changes a copy, so the cases stay independent of each
    // other.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes block;
        Reject reason;
    };
    // Layout is judged before the check: a changed header or end mark also spoils the sum, yet the
    // reason is BadLayout. A block that is too short gives ShortAnswer, one that is too long
    // BadLayout. In the last row the digit rises by one, from 9 to 10, so the check falls by one,
    // from 5 to 4.
    const Case cases[] = {
        {"empty", {}, Reject::ShortAnswer},
        {"cut before its end", Bytes(good.begin(), good.end() - 1), Reject::ShortAnswer},
        {"a byte too many", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE9, 0xE9, 0xE9, 0xE0, 0xFB, 0xE5, 0xF0, 0xF0}, Reject::BadLayout},
        {"unknown header", changed(1, 0xE7), Reject::BadLayout},
        {"price header garbled", changed(3, 0xF5), Reject::BadLayout},
        {"no data end", changed(10, 0xE0), Reject::BadLayout},
        {"no block end", changed(12, 0xE0), Reject::BadLayout},
        {"digit changed", changed(7, 0xE8), Reject::BadCheck},
        {"check changed", changed(11, 0xE6), Reject::BadCheck},
        // A nibble above 9 whose check still adds up.
        {"not a digit", {0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xEA, 0xE9, 0xE9, 0xE0, 0xFB, 0xE4, 0xF0}, Reject::NotDigits},
    };
    for (const Case& c : cases) {
        const auto read = decodeDataBlock(c.block);
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.reason(), c.reason) << c.what;
    }
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
