// Every request byte for byte, the totaliser selectors of each family, the price field and its
// refusals, and the pump's reading of what it was sent.

#include "till/drivers/wayne/requests.h"
#include "till/drivers/wayne/tests/linenumbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qem::till::drivers::wayne {
namespace {

using testing::lineHose;
using testing::linePump;

// Currency counts ten-thousandths, so one thousandth is 10 raw: 1234 becomes 12340, which is
// 1.234.
text::Currency thousandths(std::int64_t count) { return text::Currency::fromRaw(count * 10); }

// The expected bytes are written out by hand and not built by the encoder, so an error in the
// framing cannot hide on both sides.
struct GoldenRequest {
    const char* what;
    Bytes sent;
    Bytes expected;
};

TEST(Requests, EachGoesOutByteForByteWithItsComplements)
{
    // A long frame is two zeros, the address, four data values and 0xFF, with a complement after
    // the address and after each value. For pump 2 the authorise address is 8 * 2 + 0 = 0x10,
    // followed by 0xEF. Hose 1 gives 0x98 and 0x67, which add up to 0xFF.
    const GoldenRequest cases[] = {
        {"status, pump 1", statusRequest(linePump(1)), {0x00, 0x00, 0x09, 0xF6, 0xFF}},
        {"status, pump 31", statusRequest(linePump(31)), {0x00, 0x00, 0xF9, 0x06, 0xFF}},
        {"authorise, pump 2 hose 1, Direct",
         authoriseRequest(linePump(2), lineHose(1), Family::Direct),
         {0x00, 0x00, 0x10, 0xEF, 0x98, 0x67, 0x20, 0xDF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"authorise, pump 1 hose 3, iGem",
         authoriseRequest(linePump(1), lineHose(3), Family::IGem),
         {0x00, 0x00, 0x08, 0xF7, 0x9A, 0x65, 0x20, 0xDF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"authorise, pump 1 hose 1, M70",
         authoriseRequest(linePump(1), lineHose(1), Family::M70),
         {0x00, 0x00, 0x08, 0xF7, 0x98, 0x67, 0x32, 0xCD, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"preset frame 2, pump 1, no quantity",
         presetFrame2Request(linePump(1), 0),
         {0x00, 0x00, 0x0A, 0xF5, 0x00, 0xFF, 0x11, 0xEE, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"preset frame 2, pump 1, quantity 479",
         presetFrame2Request(linePump(1), 479),
         {0x00, 0x00, 0x0A, 0xF5, 0x00, 0xFF, 0x11, 0xEE, 0xDF, 0x20, 0x01, 0xFE, 0xFF}},
        {"preset frame 3, pump 1",
         presetFrame3Request(linePump(1)),
         {0x00, 0x00, 0x0B, 0xF4, 0x00, 0xFF, 0x16, 0xE9, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"price 1.23, pump 1 hose 2, Direct",
         *priceRequest(linePump(1), lineHose(2), text::Currency::fromRaw(12300), Family::Direct),
         {0x00, 0x00, 0x0F, 0xF0, 0x01, 0xFE, 0x01, 0xFE, 0x7B, 0x84, 0x00, 0xFF, 0xFF}},
        {"price 1.234, pump 3 hose 1, M70",
         *priceRequest(linePump(3), lineHose(1), thousandths(1234), Family::M70),
         {0x00, 0x00, 0x1F, 0xE0, 0x01, 0xFE, 0x00, 0xFF, 0xD2, 0x2D, 0x04, 0xFB, 0xFF}},
        {"litre totaliser high, pump 1 hose 2, Direct",
         totaliserRequest(linePump(1), lineHose(2), Family::Direct, Totaliser::Litres, Half::High),
         {0x00, 0x00, 0x0F, 0xF0, 0x02, 0xFD, 0x01, 0xFE, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"money totaliser low, pump 1 hose 3, Direct",
         totaliserRequest(linePump(1), lineHose(3), Family::Direct, Totaliser::Money, Half::Low),
         {0x00, 0x00, 0x0F, 0xF0, 0x04, 0xFB, 0x82, 0x7D, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"litre totaliser high, pump 1 hose 1, iGem",
         totaliserRequest(linePump(1), lineHose(1), Family::IGem, Totaliser::Litres, Half::High),
         {0x00, 0x00, 0x0F, 0xF0, 0x02, 0xFD, 0x30, 0xCF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"sale volume, pump 4, iGem",
         igemSaleVolumeRequest(linePump(4)),
         {0x00, 0x00, 0x27, 0xD8, 0x26, 0xD9, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
        {"sale money, pump 4, iGem",
         igemSaleMoneyRequest(linePump(4)),
         {0x00, 0x00, 0x27, 0xD8, 0x2A, 0xD5, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}},
    };
    for (const GoldenRequest& c : cases) EXPECT_EQ(c.sent, c.expected) << c.what;
}

// Selectors 0x00 to 0x02 mean litres for Direct and M70 but money for iGem. With the wrong family
// a pump would answer with the other totaliser, and nothing in the request would show it.
TEST(TotaliserSelector, DirectAndIGemSwapTheLitreAndMoneySelectors)
{
    struct Case {
        Family family;
        Totaliser totaliser;
        std::uint8_t hose1, hose2, hose3;
    };
    const Case cases[] = {
        {Family::Direct, Totaliser::Litres, 0x00, 0x01, 0x02}, {Family::Direct, Totaliser::Money, 0x80, 0x81, 0x82},
        {Family::IGem, Totaliser::Litres, 0x30, 0x31, 0x32},   {Family::IGem, Totaliser::Money, 0x00, 0x01, 0x02},
        {Family::M70, Totaliser::Litres, 0x00, 0x01, 0x02},    {Family::M70, Totaliser::Money, 0x80, 0x81, 0x82},
    };
    for (const Case& c : cases) {
        const std::uint8_t expected[] = {c.hose1, c.hose2, c.hose3};
        for (int hose = 1; hose <= 3; ++hose) {
            const std::uint8_t selector = totaliserSelector(c.family, c.totaliser, lineHose(hose));
            EXPECT_EQ(selector, expected[hose - 1]) << int(c.family) << " hose " << hose;
            // The selector is read back with the family that built it, as the byte alone does not
            // tell litres from money.
            EXPECT_EQ(readTotaliserSelector(c.family, selector), (TotaliserTarget{c.totaliser, hose}));
        }
    }
}

TEST(TotaliserSelector, APumpReadsOnlyItsFamilysSixSelectors)
{
    for (Family family : {Family::Direct, Family::IGem, Family::M70}) {
        int known = 0;
        // The counter is an int because a std::uint8_t would wrap at 0xFF and the loop would not
        // end. Two totalisers with three hoses each make the six known selectors; the other 250
        // must give nothing.
        for (int selector = 0; selector <= 0xFF; ++selector)
            if (readTotaliserSelector(family, static_cast<std::uint8_t>(selector))) ++known;
        EXPECT_EQ(known, 6) << int(family);
    }
}

TEST(PriceField, CarriesWholeCentsOrThousandthsLowByteFirst)
{
    struct Case {
        text::Currency price;
        Family family;
        std::uint16_t field;
    };
    // The same 1.23 is 123 for Direct and iGem but 1230 for M70. The 0xFFFF cases are the highest
    // prices that fit, 655.35 and 65.535, and zero is a valid price.
    const Case cases[] = {
        {text::Currency::fromRaw(12300), Family::Direct, 123},      {text::Currency::fromRaw(12300), Family::IGem, 123},
        {text::Currency::fromRaw(6553500), Family::Direct, 0xFFFF}, {text::Currency(), Family::Direct, 0},
        {thousandths(1234), Family::M70, 1234},               {thousandths(65535), Family::M70, 0xFFFF},
        {text::Currency::fromRaw(12300), Family::M70, 1230},
    };
    for (const Case& c : cases) {
        const auto field = priceField(c.price, c.family);
        ASSERT_TRUE(field) << c.price;
        EXPECT_EQ(*field, c.field) << c.price;
        // An accepted price must come back unchanged, which holds because priceField refuses
        // remainders and does not round them.
        EXPECT_EQ(fieldPrice(*field, c.family), c.price);
        const auto request = priceRequest(linePump(1), lineHose(1), c.price, c.family);
        ASSERT_TRUE(request);
        // Index 8 is d3 and index 10 is d4; 9 and 11 hold their complements. For 1234 these are
        // 0xD2 and 0x04.
        EXPECT_EQ((*request)[8], c.field & 0xFF) << c.price;
        EXPECT_EQ((*request)[10], c.field >> 8) << c.price;
    }
}

TEST(PriceField, APriceTheFieldCannotCarryIsRefusedNeverCut)
{
    struct Case {
        text::Currency price;
        Family family;
        Reject reason;
    };
    // 700.00 is 70000 cents, and 70000 - 65536 leaves the 4464 that would go out. 6553600 raw is
    // just one cent over the limit. 1.234 fails for Direct because 12340 raw is no multiple of
    // 100, and 1.2345 fails for M70 because 12345 is no multiple of 10.
    const Case cases[] = {
        {text::Currency::fromRaw(7000000), Family::Direct, Reject::PriceOutOfRange},  // 700.00 would go as 44.64
        {text::Currency::fromRaw(6553600), Family::IGem, Reject::PriceOutOfRange},
        {text::Currency::fromRaw(-12300), Family::Direct, Reject::PriceOutOfRange},
        {thousandths(70000), Family::M70, Reject::PriceOutOfRange},  // 70.000 would go as 4.464
        {thousandths(65536), Family::M70, Reject::PriceOutOfRange},
        {thousandths(1234), Family::Direct, Reject::PriceTooPrecise},
        {text::Currency::fromRaw(12345), Family::M70, Reject::PriceTooPrecise},
    };
    for (const Case& c : cases) {
        const auto field = priceField(c.price, c.family);
        ASSERT_FALSE(field) << c.price;
        EXPECT_EQ(field.reason(), c.reason) << c.price;
        // priceRequest must hand on the same reason as priceField and build no frame.
        const auto request = priceRequest(linePump(1), lineHose(1), c.price, c.family);
        ASSERT_FALSE(request) << c.price;
        EXPECT_EQ(request.reason(), c.reason) << c.price;
    }
}

TEST(PresetQuantity, IsTheVolumeCountLess150AndAtLeast50)
{
    struct Case {
        double litres;
        Family family;
        std::uint16_t quantity;
    };
    // 50.00 at 22.49 a litre is 2.2232 litres: 629 Direct counts less 150 are 479, and 889 iGem
    // counts give 739. 200 counts reach the minimum of 50 exactly, while 180 would give 30 and are
    // lifted. 65685 counts are the most that fit, as 150 less is 0xFFFF.
    const Case cases[] = {
        {50.0 / 22.49, Family::Direct, 479},  // 629.17 counts
        {50.0 / 22.49, Family::M70, 479},
        {50.0 / 22.49, Family::IGem, 739},    // 889.28 counts
        {10.0, Family::Direct, 2680},
        {200.0 / 283, Family::Direct, 50},
        {180.0 / 283, Family::Direct, 50},    // never fewer than 50
        {0.5, Family::Direct, 50},            // 141.5 counts
        {0.0, Family::IGem, 50},
        {65685.0 / 283, Family::Direct, 0xFFFF},
        {65685.0 / 400, Family::IGem, 0xFFFF},
    };
    for (const Case& c : cases) {
        const auto quantity = presetQuantity(c.litres, c.family);
        ASSERT_TRUE(quantity) << c.litres;
        EXPECT_EQ(*quantity, c.quantity) << c.litres << " litres, family " << int(c.family);
    }
}

TEST(PresetQuantity, LitresTheFieldCannotCarryAreRefusedNeverCut)
{
    // 65686 counts would need 65536, one more than 16 bits hold. NaN is listed because it passes
    // ordinary range comparisons and needs a check of its own.
    for (const double litres : {65686.0 / 283, 300.0, -1.0, std::nan("")}) {
        const auto quantity = presetQuantity(litres, Family::Direct);
        ASSERT_FALSE(quantity) << litres;
        EXPECT_EQ(quantity.reason(), Reject::PresetOutOfRange);
    }
    // The limit is in counts, so it comes sooner in litres for iGem: about 164.2 against about
    // 232.1 for Direct.
    EXPECT_FALSE(presetQuantity(65686.0 / 400, Family::IGem));
}

// Sends each builder's frame through readRequest and then the matching reader, so both directions
// must agree on marks, offsets and byte order.
TEST(RequestReading, APumpReadsBackEveryRequestItWasSent)
{
    const LinePump pump = linePump(17);
    for (Family family : {Family::Direct, Family::IGem, Family::M70}) {
        for (int hose = 1; hose <= 3; ++hose) {
            const auto authorise = readRequest(authoriseRequest(pump, lineHose(hose), family));
            ASSERT_TRUE(authorise);
            EXPECT_EQ(addressedPump(authorise->address), 17);
            EXPECT_EQ(addressedCommand(authorise->address), Command::Authorise);
            EXPECT_EQ(authorisedHose(authorise->values, family), hose);

            // 1.99 has no more than two decimals, so every family can carry it: as 199 for Direct
            // and iGem and as 1990 for M70, which also fills the high byte.
            const text::Currency price = text::Currency::fromRaw(19900);
            const auto download = readRequest(*priceRequest(pump, lineHose(hose), price, family));
            ASSERT_TRUE(download);
            EXPECT_EQ(addressedCommand(download->address), Command::Select);
            EXPECT_EQ(readPriceDownload(download->values, family), (PriceDownload{hose, price}));
        }
    }
    // The two bytes of 0x1234 differ, so a swapped order would come back as 0x3412.
    const auto frame2 = readRequest(presetFrame2Request(pump, 0x1234));
    ASSERT_TRUE(frame2);
    EXPECT_EQ(addressedCommand(frame2->address), Command::PresetFrame2);
    EXPECT_EQ(readPresetQuantity(frame2->values), 0x1234);
    const auto frame3 = readRequest(presetFrame3Request(pump));
    ASSERT_TRUE(frame3);
    EXPECT_EQ(addressedCommand(frame3->address), Command::PresetFrame3);
    EXPECT_TRUE(isPresetFrame3(frame3->values));
    // The preset frames have the same shape and differ in their mark, so each reader must turn
    // down the other's frame.
    EXPECT_FALSE(readPresetQuantity(frame3->values));
    EXPECT_FALSE(isPresetFrame3(frame2->values));
    const auto status = readRequest(statusRequest(pump));
    ASSERT_TRUE(status);
    // A short frame has no data bytes, so the values of the parsed request stay at their defaults.
    EXPECT_EQ(*status, (Request{addressByte(pump, Command::Status), {}}));
    // The other family's authorisation and an unknown hose byte are not read as one.
    EXPECT_FALSE(authorisedHose(readRequest(authoriseRequest(pump, lineHose(1), Family::M70))->values, Family::Direct));
    // 0x9B would be hose 4. The download below it has hose offset 3, also hose 4, and the last one
    // starts with 0x02, the selector for a totaliser's high half and not for a price.
    EXPECT_FALSE(authorisedHose({0x9B, 0x20, 0, 0}, Family::Direct));
    EXPECT_FALSE(readPriceDownload({0x01, 0x03, 0x7B, 0x00}, Family::Direct));
    EXPECT_FALSE(readPriceDownload({0x02, 0x00, 0x7B, 0x00}, Family::Direct));
}

TEST(RequestReading, EveryChangedByteAndEveryWrongLengthIsRefused)
{
    // One short and one long frame, since readRequest accepts both lengths and each has its own
    // positions to check.
    for (const Bytes& good : {statusRequest(linePump(5)), authoriseRequest(linePump(5), lineHose(2), Family::Direct)}) {
        for (std::size_t at = 0; at < good.size(); ++at) {
            Bytes changed = good;
            // Flips a single bit in a new copy, so only one byte is wrong each time. In a leading
            // zero or the end byte this breaks the layout; anywhere else it breaks a pair of byte
            // and complement.
            changed[at] ^= 0x10;
            EXPECT_FALSE(readRequest(changed)) << good.size() << " byte " << at + 1;
        }
        // Lengths of 4 and 12 bytes, and of 6 and 14 below, are refused as a whole: an extra byte
        // is not ignored here, whereas readReply does ignore late bytes.
        EXPECT_EQ(readRequest(ByteView(good).first(good.size() - 1)).reason(), Reject::BadLayout);
        Bytes longer = good;
        longer.push_back(0xFF);
        EXPECT_EQ(readRequest(longer).reason(), Reject::BadLayout);
    }
    EXPECT_EQ(readRequest(Bytes{0x00, 0x00}).reason(), Reject::BadLayout);
    // A request with its complements in place but a lost leading zero.
    EXPECT_EQ(readRequest(Bytes{0x01, 0x00, 0x09, 0xF6, 0xFF}).reason(), Reject::BadLayout);
    // Here the zeros and the end byte are right and only the complement is off: 0x09 needs 0xF6,
    // so the reason must change from layout to complement.
    EXPECT_EQ(readRequest(Bytes{0x00, 0x00, 0x09, 0xF7, 0xFF}).reason(), Reject::BadComplement);
}

}  // namespace
}  // namespace qem::till::drivers::wayne
