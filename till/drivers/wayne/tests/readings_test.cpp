// Totalisers from two packed-decimal halves, the iGem sale values by comma code and region, and
// the litres of a finished sale.

#include "till/drivers/wayne/readings.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::wayne {
namespace {

// Takes d4 before d3, the order in which the digits are read, while FrameValues lists d3 first. d1
// and d2 get non-zero filler so that a reader which used them would fail the test.
FrameValues half(std::uint8_t d4, std::uint8_t d3) { return {0x11, 0x22, d3, d4}; }

TEST(Totaliser, TheHighHalfsD4D3ThenTheLowHalfsAreEightDigitsOfHundredths)
{
    struct Case {
        FrameValues high, low;
        std::uint32_t digits;
        double litres;
        text::Currency money;
    };
    // The first case reads 00 12 and 34 56 as 00123456, which is 1234.56. The second needs
    // 9999999900 raw for its money, more than 32 bits hold, so the scaling must be done in 64
    // bits. In the third, a 1 at the end of the high half is worth 10000.
    const Case cases[] = {
        {half(0x00, 0x12), half(0x34, 0x56), 123456, 1234.56, text::Currency::fromRaw(12345600)},
        {half(0x99, 0x99), half(0x99, 0x99), LargestTotaliserDigits, 999999.99, text::Currency::fromRaw(9999999900)},
        {half(0x00, 0x01), half(0x00, 0x00), 10000, 100.0, text::Currency::fromRaw(1000000)},
        {half(0x00, 0x00), half(0x00, 0x00), 0, 0.0, text::Currency()},
    };
    for (const Case& c : cases) {
        const auto digits = totaliserDigits(c.high, c.low);
        ASSERT_TRUE(digits) << c.digits;
        EXPECT_EQ(*digits, c.digits);
        EXPECT_DOUBLE_EQ(totaliserLitres(*digits), c.litres);
        EXPECT_EQ(totaliserMoney(*digits), c.money);
    }
}

// Both halves are passed as Results, so a failed exchange can go straight in and its reason comes
// out as the reason for the whole reading.
TEST(Totaliser, AReadingNeedsBothHalvesDecimal)
{
    const Result<FrameValues> good = half(0x00, 0x12);
    struct Case {
        const char* what;
        Result<FrameValues> high, low;
        Reject reason;
    };
    const Case cases[] = {
        // Not the low four digits alone, nor 0.
        {"the high half missing", Reject::NoReply, good, Reject::NoReply},
        {"the low half missing", good, Reject::NoReply, Reject::NoReply},
        {"the low half from another pump", good, Reject::WrongAddress, Reject::WrongAddress},
        {"a nibble above 9 in the high d4", half(0x0A, 0x12), good, Reject::NotDigits},
        {"a nibble above 9 in the low d3", good, half(0x34, 0x5F), Reject::NotDigits},
    };
    for (const Case& c : cases) {
        const auto digits = totaliserDigits(c.high, c.low);
        ASSERT_FALSE(digits) << c.what;
        EXPECT_EQ(digits.reason(), c.reason) << c.what;
    }
}

TEST(Totaliser, ThePumpsTwoHalvesReadBackAsItsReading)
{
    // 9999 and 10000 lie on either side of the split between the halves, where a lost carry or a
    // swapped half would show.
    for (std::uint32_t digits : {0u, 123456u, 10000u, 9999u, LargestTotaliserDigits}) {
        const auto read = totaliserDigits(totaliserHalfValues(digits, Half::High), totaliserHalfValues(digits, Half::Low));
        ASSERT_TRUE(read) << digits;
        EXPECT_EQ(*read, digits);
    }
    // The digits 00123456 split into 00 12 and 34 56. In each half d4 takes the leading pair and
    // d3 the trailing one, and d1 and d2 stay 0.
    EXPECT_EQ(totaliserHalfValues(123456, Half::High), (FrameValues{0, 0, 0x12, 0x00}));
    EXPECT_EQ(totaliserHalfValues(123456, Half::Low), (FrameValues{0, 0, 0x56, 0x34}));
}

TEST(IGemSale, SixDigitsInD4D3D2ScaledByCommaCodeForLitres)
{
    // d4, d3 and d2 read 01 23 45, which is 12345. The 0x99 in d1 must not count, and the builder
    // leaves that byte 0.
    const FrameValues reply{0x99, 0x45, 0x23, 0x01};
    const auto digits = igemSaleDigits(reply);
    ASSERT_TRUE(digits);
    EXPECT_EQ(*digits, 12345u);
    EXPECT_EQ(igemSaleValues(12345), (FrameValues{0, 0x45, 0x23, 0x01}));
    EXPECT_EQ(*igemSaleDigits(igemSaleValues(LargestIGemSaleDigits)), LargestIGemSaleDigits);

    // Code 1 gives three decimals and code 2 gives two. With another code the digits stand as
    // whole litres and are not refused, unlike in saleLitres.
    const std::pair<char, double> cases[] = {{'1', 12.345}, {'2', 123.45}, {'0', 12345.0}, {' ', 12345.0}};
    for (const auto& [commaLit, litres] : cases) EXPECT_DOUBLE_EQ(igemSaleLitres(*digits, commaLit), litres) << commaLit;

    // The bad nibble is once the last digit (0x4A in d2) and once the first (0xB1 in d4), so both
    // ends of the value are checked.
    for (const FrameValues& garbled : {FrameValues{0, 0x4A, 0x23, 0x01}, FrameValues{0, 0x45, 0x23, 0xB1}}) {
        const auto refused = igemSaleDigits(garbled);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.reason(), Reject::NotDigits);
    }
}

TEST(IGemSale, MoneyIsScaledByTheRegionLetter)
{
    // The digits 123 become 1.23 for A, B, E, F, H and I, 1230 for C, 12.30 for J and 123 for D, G
    // and K. The character 1 is no letter and gets the unscaled 123 as well.
    const std::pair<char, text::Currency> cases[] = {
        {'A', text::Currency::fromRaw(12300)},  {'B', text::Currency::fromRaw(12300)},
        {'E', text::Currency::fromRaw(12300)},  {'F', text::Currency::fromRaw(12300)},
        {'H', text::Currency::fromRaw(12300)},  {'I', text::Currency::fromRaw(12300)},
        {'C', text::Currency::fromUnits(1230)}, {'J', text::Currency::fromRaw(123000)},
        {'D', text::Currency::fromUnits(123)},  {'G', text::Currency::fromUnits(123)},
        {'K', text::Currency::fromUnits(123)},  {'1', text::Currency::fromUnits(123)},
    };
    for (const auto& [region, money] : cases) EXPECT_EQ(igemSaleMoney(123, region), money) << region;
}

TEST(SaleLitres, FourDecimalsCutToThreeOrTwoByTheCommaCode)
{
    struct Case {
        double litres;
        char commaLit;
        double booked;
    };
    // 12.34567 is rounded to 12.3457 and then cut, not rounded again, to 12.345 or 12.34. 327680
    // counts at 283 a litre are 1157.8799 litres, booked as 1157.879 or 1157.87.
    const Case cases[] = {
        {12.34567, '1', 12.345}, {12.34567, '2', 12.34},
        // Rounded to four decimals first: 12.34996 is 12.3500.
        {12.34996, '1', 12.35}, {12.34996, '2', 12.35},
        {327680 / 283.0, '1', 1157.879}, {327680 / 283.0, '2', 1157.87},
        {0.0, '1', 0.0},
    };
    for (const Case& c : cases) {
        const auto booked = saleLitres(c.litres, c.commaLit);
        ASSERT_TRUE(booked) << c.litres << " " << c.commaLit;
        EXPECT_DOUBLE_EQ(*booked, c.booked) << c.litres << " " << c.commaLit;
    }
    // A finished sale is not booked on a guess: without a known comma code there is no litre value
    // at all, not even a whole number.
    for (char commaLit : {'0', '3', ' ', '\0'}) {
        const auto refused = saleLitres(12.5, commaLit);
        ASSERT_FALSE(refused) << int(commaLit);
        EXPECT_EQ(refused.reason(), Reject::UnknownCommaCode);
    }
}

}  // namespace
}  // namespace qem::till::drivers::wayne
