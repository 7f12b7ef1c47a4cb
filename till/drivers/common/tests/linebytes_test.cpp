// Packed decimal and complements over every byte value.

#include "till/drivers/common/linebytes.h"

#include <gtest/gtest.h>

namespace qem::drivers {
namespace {

TEST(PackedDecimal, ExactlyTheHundredDecimalBytesReadAndEachWritesBackTheSame)
{
    int decimal = 0;
    // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto pair = unpackDecimal(static_cast<std::uint8_t>(byte));
        const bool nibblesDecimal = (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
        ASSERT_EQ(pair.has_value(), nibblesDecimal) << std::hex << byte;
        if (!pair) continue;
        ++decimal;
        EXPECT_EQ(*pair, static_cast<std::uint32_t>((byte >> 4) * 10 + (byte & 0x0F))) << std::hex << byte;
        // Writing undoes reading: 0x45 reads as 45, and 45 packs to 0x45 again.
        EXPECT_EQ(packDecimal(*pair), byte);
    }
    // Ten possible tens times ten possible units.
    EXPECT_EQ(decimal, 100);
}

TEST(PackedDecimal, WritingKeepsTheLastTwoDigits)
{
    EXPECT_EQ(packDecimal(7), 0x07);
    EXPECT_EQ(packDecimal(45), 0x45);
    // 1234 / 10 % 10 gives 3 for the high nibble and 1234 % 10 gives 4 for the low one; the
    // hundreds and above are lost.
    EXPECT_EQ(packDecimal(1234), 0x34);
}

TEST(PackedDecimal, ANumberReadsMostSignificantByteFirstAndANonDecimalNibbleRefusesIt)
{
    struct Case {
        Bytes bytes;
        std::optional<std::uint32_t> value;
    };
    // No bytes at all read as 0 rather than as a refusal. The refused cases put the bad nibble
    // once low in the last byte and once high in the first.
    const Case cases[] = {
        {{}, 0},
        {{0x00, 0x12, 0x34, 0x56}, 123456},
        {{0x99, 0x99, 0x99, 0x99}, 99999999},
        {{0x01, 0x23, 0x45}, 12345},
        {{0x12, 0x3A}, std::nullopt},
        {{0xF1, 0x23}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(unpackDecimal(ByteView(c.bytes)), c.value) << c.bytes.size();
}

TEST(Complement, AByteAndItsComplementAddUpTo255)
{
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        // Both operands promote to int, so the sum is compared as 255 without wrapping.
        EXPECT_EQ(b + complement(b), 0xFF);
        EXPECT_EQ(complement(complement(b)), b);
    }
    EXPECT_EQ(complement(0x09), 0xF6);
}

}  // namespace
}  // namespace qem::drivers
