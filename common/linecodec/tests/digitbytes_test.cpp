// Digit bytes: one decimal digit in the low nibble, least significant first.

#include "common/linecodec/digitbytes.h"

#include <gtest/gtest.h>

namespace qem::linecodec {
namespace {

TEST(DigitBytes, TravelLeastSignificantFirstAndReadBack)
{
    struct Case {
        std::uint32_t value;
        int width;
        Bytes bytes;
    };
    const Case cases[] = {
        {985, 4, {0xE5, 0xE8, 0xE9, 0xE0}},
        {15000, 6, {0xE0, 0xE0, 0xE0, 0xE5, 0xE1, 0xE0}},
        {0, 2, {0xE0, 0xE0}},
    };
    for (const Case& c : cases) {
        Bytes out{0xF1};  // digits are appended after what is already there
        appendDigits(out, c.value, c.width);
        EXPECT_EQ(Bytes(out.begin() + 1, out.end()), c.bytes) << c.value;
        EXPECT_EQ(readDigits(c.bytes), c.value) << c.value;
    }
}

TEST(DigitBytes, OnlyTheLowNibbleCountsAndItMustBeDecimal)
{
    EXPECT_EQ(readDigits(Bytes{0x13, 0x22, 0xF1}), 123u);  // high nibbles are not looked at
    EXPECT_EQ(readDigits(Bytes{}), 0u);
    for (std::uint8_t notDigit : {0xEA, 0xEF, 0x0C}) EXPECT_FALSE(readDigits(Bytes{0xE1, notDigit})) << int(notDigit);
}

TEST(DigitBytes, DigitsBeyondTheWidthAreDropped)
{
    Bytes out;
    appendDigits(out, 123456, 4);
    EXPECT_EQ(out, (Bytes{0xE6, 0xE5, 0xE4, 0xE3}));
}

}  // namespace
}  // namespace qem::linecodec
