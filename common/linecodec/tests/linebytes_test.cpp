// Packed decimal and complements over every byte value; packed fields and complemented byte runs.

#include "common/linecodec/linebytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::linecodec {
namespace {

TEST(PackedDecimal, ExactlyTheHundredDecimalBytesReadAndEachWritesBackTheSame)
{
    int decimal = 0;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto pair = unpackDecimal(static_cast<std::uint8_t>(byte));
        const bool nibblesDecimal = (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
        ASSERT_EQ(pair.has_value(), nibblesDecimal) << std::hex << byte;
        if (!pair) continue;
        // Ten tens digits by ten units digits leave 100 of the 256 bytes; the rest have a nibble
        // from A to F.
        ++decimal;
        EXPECT_EQ(*pair, static_cast<std::uint32_t>((byte >> 4) * 10 + (byte & 0x0F))) << std::hex << byte;
        // 0x45 reads as 4 * 10 + 5 = 45, which packs to 0x45 again.
        EXPECT_EQ(packDecimal(*pair), byte);
    }
    EXPECT_EQ(decimal, 100);
}

TEST(PackedDecimal, WritingKeepsTheLastTwoDigits)
{
    EXPECT_EQ(packDecimal(7), 0x07);
    EXPECT_EQ(packDecimal(45), 0x45);
    // 1234 / 10 % 10 is 3 and 1234 % 10 is 4, so the hundreds and above fall away without an
    // error.
    EXPECT_EQ(packDecimal(1234), 0x34);
}

TEST(PackedDecimal, ANumberReadsMostSignificantByteFirstAndANonDecimalNibbleRefusesIt)
{
    struct Case {
        Bytes bytes;
        std::optional<std::uint32_t> value;
    };
    // Each byte multiplies the number so far by 100: 0, 12, 1234, 123456. An empty field never
    // enters that loop and stays 0. The refused rows put the bad nibble once in the last byte's
    // units and once in the first byte's tens.
    const Case cases[] = {
        {{}, 0},
        {{0x00, 0x12, 0x34, 0x56}, 123456},
        {{0x99, 0x99, 0x99, 0x99}, 99999999},
        {{0x01, 0x23, 0x45}, 12345},
        {{0x12, 0x3A}, std::nullopt},
        {{0xF1, 0x23}, std::nullopt},
    };
    // The ByteView picks the overload for whole fields rather than the one for a single byte.
    for (const Case& c : cases) EXPECT_EQ(unpackDecimal(ByteView(c.bytes)), c.value) << c.bytes.size();
}

TEST(Complement, AByteAndItsComplementAddUpTo255)
{
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(b + complement(b), 0xFF);
        EXPECT_EQ(complement(complement(b)), b);
    }
    EXPECT_EQ(complement(0x09), 0xF6);
}

TEST(ComplementPairs, EachByteTravelsWithTwoHundredFiftyFiveMinusIt)
{
    const Bytes data = {0xF0, 0xA2, 0x00, 0xFF, 0x34};
    // 0xA2 is followed by 0xFF - 0xA2 = 0x5D; 0x00 and 0xFF are each other's complement, so they
    // give mirrored pairs.
    const Bytes line = {0xF0, 0x0F, 0xA2, 0x5D, 0x00, 0xFF, 0xFF, 0x00, 0x34, 0xCB};
    EXPECT_EQ(withComplements(data), line);
    EXPECT_EQ(withoutComplements(line), data);
    EXPECT_EQ(withComplements(Bytes{}), Bytes{});
    EXPECT_EQ(withoutComplements(Bytes{}), Bytes{});
}

TEST(ComplementPairs, AnyDamagedPairOrAnUnpairedByteRefusesTheWhole)
{
    const Bytes line = {0x20, 0xDF, 0x93, 0x6C, 0x00, 0xFF};
    for (std::size_t at = 0; at < line.size(); ++at) {
        // One flipped bit in either byte of a pair is enough: 0x20 becomes 0x21, whose complement
        // is 0xDE and not the 0xDF that follows.
        for (std::uint8_t flip : {0x01, 0x10, 0x80}) {
            Bytes damaged = line;
            damaged[at] ^= flip;
            EXPECT_FALSE(withoutComplements(damaged)) << "byte " << at << " flip " << int(flip);
        }
    }
    EXPECT_FALSE(withoutComplements(Bytes{0x20}));
    // The good first pair is not handed back: an odd length is refused before any pair is looked
    // at.
    EXPECT_FALSE(withoutComplements(Bytes{0x20, 0xDF, 0x93}));
    // A pair of equal bytes is never a complement pair, not even FF FF or 00 00.
    EXPECT_FALSE(withoutComplements(Bytes{0xFF, 0xFF}));
    EXPECT_FALSE(withoutComplements(Bytes{0x00, 0x00}));
}

struct PackedCase {
    std::uint64_t value;
    int byteCount;
    ByteOrder order;
    Bytes bytes;
};

// Runs the one round trip below for each row of the table, so a new layout needs just a new row.
class PackedField : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedField, WritesAndReadsBackTheSameDigits)
{
    const PackedCase& c = GetParam();
    Bytes out{0xAA};  // what was there before stays
    appendPacked(out, c.value, c.byteCount, c.order);
    Bytes expected{0xAA};
    expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
    // High-first fields are written low-first and then reversed from where they began; a reversal
    // of the whole buffer would move the 0xAA.
    EXPECT_EQ(out, expected);
    EXPECT_EQ(readPacked(c.bytes, c.order), c.value);
}

// Spare bytes are zeros on the high-order side: 1234 in three bytes ends with 0x00 low-first and
// starts with it high-first. 9876543210 is above 32 bits, so it needs the 64-bit path. Zero fits
// even a field of no bytes.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, PackedField,
    ::testing::Values(PackedCase{1234, 2, ByteOrder::LowFirst, {0x34, 0x12}},
                      PackedCase{1234, 2, ByteOrder::HighFirst, {0x12, 0x34}},
                      PackedCase{1234, 3, ByteOrder::LowFirst, {0x34, 0x12, 0x00}},
                      PackedCase{1234, 3, ByteOrder::HighFirst, {0x00, 0x12, 0x34}},
                      PackedCase{0, 3, ByteOrder::LowFirst, {0x00, 0x00, 0x00}},
                      PackedCase{999999, 3, ByteOrder::LowFirst, {0x99, 0x99, 0x99}},
                      PackedCase{9876543210, 5, ByteOrder::LowFirst, {0x10, 0x32, 0x54, 0x76, 0x98}},
                      PackedCase{12345678, 4, ByteOrder::HighFirst, {0x12, 0x34, 0x56, 0x78}},
                      PackedCase{0, 0, ByteOrder::HighFirst, {}}));

TEST(PackedFieldRange, AValueWiderThanItsFieldIsRefusedNeverCut)
{
    EXPECT_EQ(largestValue(4), 9999u);
    EXPECT_EQ(largestValue(10), 9999999999u);
    EXPECT_EQ(largestValue(0), 0u);
    Bytes out;
    // Two bytes hold four digits, so 9999 is the last value that fits.
    EXPECT_THROW(appendPacked(out, 10000, 2, ByteOrder::LowFirst), std::out_of_range);
    EXPECT_THROW(appendPacked(out, 1, 0, ByteOrder::LowFirst), std::out_of_range);
    // Here the width is refused, not the value, which would fit any field.
    EXPECT_THROW(appendPacked(out, 0, MaxPackedBytes + 1, ByteOrder::LowFirst), std::out_of_range);
    // The range is checked before the first byte is appended, so a throw leaves the buffer as it
    // was.
    EXPECT_TRUE(out.empty());
}

TEST(PackedFieldRead, ANibbleAboveNineOrAFieldTooWideIsNoNumber)
{
    // Bad nibbles stand high and low, in single bytes and in a last byte, which is read last in
    // one order and first in the other.
    for (const Bytes& field : {Bytes{0xFF}, Bytes{0x1A}, Bytes{0xA1}, Bytes{0x12, 0x3F}, Bytes{0x99, 0xF9}}) {
        EXPECT_FALSE(readPacked(field, ByteOrder::HighFirst)) << ::testing::PrintToString(field);
        EXPECT_FALSE(readPacked(field, ByteOrder::LowFirst)) << ::testing::PrintToString(field);
    }
    // All its digits are valid zeros, so the width alone refuses it.
    EXPECT_FALSE(readPacked(Bytes(MaxPackedBytes + 1, 0x00), ByteOrder::LowFirst));
    // Five bytes read whole, but not into 32 bits.
    EXPECT_EQ(readPacked(Bytes{0x99, 0x99, 0x99, 0x99, 0x99}, ByteOrder::HighFirst), 9999999999u);
    // 9999999999 is above 4294967295, the largest 32-bit number.
    EXPECT_FALSE(unpackDecimal(ByteView(Bytes{0x99, 0x99, 0x99, 0x99, 0x99})));
}

}  // namespace
}  // namespace qem::linecodec
