// Prices, money and litres scaled by the pump's region and comma code, both ways.

#include "till/drivers/petrotec/scaling.h"
#include "till/drivers/petrotec/tests/amounts.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::till::drivers::petrotec {
namespace {

// The regions that give a price; both round-trip tests go through them all.
constexpr std::string_view RegionsAToK = "ABCDEFGHIJK";

TEST(PriceText, IsTheScaledPriceWithLeadingZerosToFourCharacters)
{
    struct Case {
        char region;
        text::Currency price;
        const char* text;
    };
    const Case cases[] = {
        {'A', cents(1234), "1234"}, {'A', cents(999), "0999"},  {'A', cents(50), "0050"},
        {'A', cents(2), "0002"},    {'A', cents(12345), "12345"}, {'A', tenThousandths(123450), "1234.5"},
        {'B', cents(999), "0999"},  {'F', cents(999), "0999"},  {'H', cents(999), "0999"},
        {'I', cents(999), "0999"},  {'J', cents(1234), "1234"},
        {'C', cents(1234), "12.34"}, {'C', cents(85), "08.5"},  // below 1: tenfold
        {'D', cents(1234), "123.4"}, {'D', cents(50), "0005"},
        {'E', cents(1234), "12340"}, {'E', cents(50), "0500"},
        {'G', cents(150), "01.5"},  {'K', cents(1000), "0010"},
    };
    for (const Case& c : cases) EXPECT_EQ(PriceText(c.region, c.price), c.text) << c.region << " " << c.price;
}

// In A the scaled price must be above 1: 0.01 gives 1 and is refused, while 0.02 gives 2 and is
// sent as 0002. Region letters are case-sensitive.
TEST(PriceText, IsEmptyWhereTheRegionGivesNoPrice)
{
    struct Case {
        char region;
        text::Currency price;
    };
    const Case cases[] = {
        {'A', cents(1)},       // 1 is not above 1
        {'E', tenThousandths(10)},        // 0.001 x 1000 is 1
        {'L', cents(1234)},    // no region
        {'a', cents(1234)},
        {'\0', cents(1234)},
        // No pump may deliver at no price, whatever its region.
        {'C', text::Currency()},     {'D', text::Currency()}, {'G', text::Currency()}, {'K', text::Currency()},
        {'A', cents(-1234)},   {'G', cents(-1234)},
    };
    for (const Case& c : cases) EXPECT_EQ(PriceText(c.region, c.price), "") << c.region << " " << c.price;
}

// The separator is used in both directions, so sender and reader need the same regional settings.
TEST(PriceText, UsesTheRegionalDecimalSeparator)
{
    text::RegionalSettings comma;
    comma.decimalSeparator = ",";
    EXPECT_EQ(PriceText('C', cents(1234), comma), "12,34");
    EXPECT_EQ(priceOfText('C', "12,34", comma), cents(1234));
}

// All four prices are above 1, which keeps region C's tenfold rule for smaller prices out of the
// round trip.
TEST(PriceOfText, TheBoxReadsBackThePriceTheTillSent)
{
    for (char region : RegionsAToK) {
        for (text::Currency price : {cents(1234), cents(999), cents(150), tenThousandths(123450)}) {
            const std::string text = PriceText(region, price);
            ASSERT_FALSE(text.empty()) << region;
            EXPECT_EQ(priceOfText(region, text), price) << region << " " << text;
        }
    }
    // An unknown region or a stray letter gives no value at all, which cannot be mistaken for a
    // price of zero.
    EXPECT_EQ(priceOfText('L', "1234"), std::nullopt);
    EXPECT_EQ(priceOfText('A', "12a4"), std::nullopt);
}

// A to K differ in the unit of the last digit: 20000 is 200.00 in A, 12345 is 1234.50 in J, and
// 00123 is 1230.00 in C but 123.00 in D. Blanks, signs and points are refused too, because the
// field may hold digits only.
TEST(MoneyOf, ScalesTheDigitsByRegion)
{
    struct Case {
        char region;
        const char* digits;
        text::Currency money;
    };
    const Case cases[] = {
        {'A', "20000", cents(20000)}, {'B', "20000", cents(20000)}, {'E', "20000", cents(20000)},
        {'F', "00001", cents(1)},     {'H', "99999", cents(99999)}, {'I', "20000", cents(20000)},
        {'J', "12345", tenThousandths(12345000)},  // tenths
        {'C', "00123", cents(123000)},  // tens
        {'D', "00123", cents(12300)},   {'G', "00123", cents(12300)}, {'K', "00123", cents(12300)},
        {'Z', "00123", cents(12300)},   // outside A to K: as they are
        {'N', "000020000", cents(2000000)},
        // Digits that are not a number give nothing.
        {'A', "12a45", text::Currency()},   {'A', "", text::Currency()}, {'A', " 1234", text::Currency()},
        {'A', "-1234", text::Currency()},   {'A', "12.34", text::Currency()},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyOf(c.region, c.digits), c.money) << c.region << " " << c.digits;
}

// Text that is not all digits gives 0 litres, which the sale check then refuses as a missing
// value.
TEST(LitresOf, DividesByAHundredForCommaCodesOneAndTwo)
{
    struct Case {
        char commaLit;
        const char* digits;
        double litres;
    };
    const Case cases[] = {
        {'1', "02000", 20.0},  {'2', "12345", 123.45}, {'1', "00000001", 0.01},
        {'0', "02000", 2000.0}, {'X', "02000", 2000.0},
        {'1', "20.00", 0.0},   {'1', "", 0.0},         {'1', "2000 ", 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LitresOf(c.commaLit, c.digits), c.litres) << c.commaLit << c.digits;
}

// moneyCount has to undo MoneyOf in every region: in C the digit 1 becomes 10.00 and must count as
// 1 again.
TEST(BoxCounts, TheBoxSendsTheDigitsTheTillReadsBack)
{
    for (char region : RegionsAToK) {
        for (std::uint64_t digits : {1ULL, 20000ULL, 999999ULL}) {
            const std::string text = std::to_string(digits);
            EXPECT_EQ(moneyCount(region, MoneyOf(region, text)), digits) << region << " " << text;
        }
    }
    EXPECT_EQ(moneyCount('A', tenThousandths(2000050)), 20001U);  // 200.005: halves away from zero
    // A frame's digits have no sign, so a negative amount counts as 0.
    EXPECT_EQ(moneyCount('A', cents(-100)), 0U);
    for (char commaLit : {'1', '2', '0'}) EXPECT_EQ(litreCount(commaLit, LitresOf(commaLit, "02000")), 2000U);
    // 12.345 litres are 1234.5 hundredths, rounded up to 1235.
    EXPECT_EQ(litreCount('1', 12.345), 1235U);
}

// Zero is a valid totaliser reading, so bad digits come back as a reason and not as 0 litres.
TEST(ShiftTotaliser, CountsHundredthsOfALitre)
{
    const auto litres = shiftTotaliserLitres("12345678");
    ASSERT_TRUE(litres);
    EXPECT_DOUBLE_EQ(*litres, 123456.78);
    EXPECT_DOUBLE_EQ(*shiftTotaliserLitres("00000000"), 0.0);
    for (const char* digits : {"1234567x", "", "1234 678"})
        EXPECT_EQ(shiftTotaliserLitres(digits).reason(), Reject::NotDigits) << digits;
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
