// Requests as they travel, from the host's values to the bytes and back as the pump reads them.

#include "till/drivers/tokheim/authorise.h"
#include "till/drivers/tokheim/pricedownload.h"
#include "till/drivers/tokheim/requests.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qem::till::drivers::tokheim {
namespace {

// The lookup result is dereferenced unchecked, so a test may pass only type numbers that
// dispenserLayout knows.
DispenserLayout layout(int type) { return *dispenserLayout(type); }

// A raw Currency unit is a ten-thousandth, so a cent is 100 of them: money(1234) holds raw 123400,
// which is 12.34.
text::Currency money(std::int64_t cents) { return text::Currency::fromRaw(cents * 100); }

TEST(ShortRequests, AddressAndCommandEachWithTheirComplement)
{
    // Each byte is followed by its complement, and the two add up to 0xFF: 0xF0 with 0x0F, 0xA2
    // with 0x5D.
    EXPECT_EQ(request(pumpAddress(Loop::A, 1), Command::Status), (Bytes{0xF0, 0x0F, 0xA2, 0x5D}));
    // Pump 17 on loop B has the same address byte as pump 1 on loop A, so the bytes alone do not
    // tell the loops apart. This is why the functions whose result depends on the loop take it as
    // an argument.
    EXPECT_EQ(request(pumpAddress(Loop::B, 17), Command::Status), (Bytes{0xF0, 0x0F, 0xA2, 0x5D}));
    EXPECT_EQ(request(0xF1, Command::DispenserType), (Bytes{0xF1, 0x0E, 0xA0, 0x5F}));
    EXPECT_EQ(request(0xC0, Command::DisplayData), (Bytes{0xC0, 0x3F, 0xA1, 0x5E}));
    EXPECT_EQ(request(0xFF, Command::Tag), (Bytes{0xFF, 0x00, 0xAF, 0x50}));
    EXPECT_EQ(totalsRequest(Loop::A, 0xF0), (Bytes{0xF0, 0x0F, 0xA9, 0x56}));
    // On loop B the totals request carries one data byte, 0x00, which travels as the pair 00 FF.
    // Loop A's request ends after the command.
    EXPECT_EQ(totalsRequest(Loop::B, 0xF0), (Bytes{0xF0, 0x0F, 0xA9, 0x56, 0x00, 0xFF}));
    // These commands carry data on at least one loop, so the short form would be incomplete and
    // request throws instead of building it. Totals is among them because its length depends on
    // the loop, which request is not given; totalsRequest builds that one.
    for (Command command : {Command::PriceTable, Command::Authorise, Command::UnitPrice, Command::Totals})
        EXPECT_THROW(request(0xF0, command), std::invalid_argument);
}

TEST(UnitPriceRequest, TwelveThirtyFourInRegionOneGoesLowOrderFirstThenZeros)
{
    // Region 1 sends hundredths, so 12.34 becomes the number 1234 on both models. The models
    // differ only in how many bytes that number fills, two on type 156 and three on type 149.
    const auto fourDigit = PumpScaling(Loop::A, '1', '1', layout(156)).formatPrice(money(1234));
    const auto sixDigit = PumpScaling(Loop::A, '1', '1', layout(149)).formatPrice(money(1234));
    ASSERT_TRUE(fourDigit && sixDigit);
    const Bytes head = {0xF0, 0x0F, 0xA6, 0x59};
    Bytes expected4 = head, expected6 = head;
    for (std::uint8_t byte : {0x34, 0xCB, 0x12, 0xED}) expected4.push_back(byte);
    for (std::uint8_t byte : {0x34, 0xCB, 0x12, 0xED, 0x00, 0xFF}) expected6.push_back(byte);
    // The zeros are data bytes too, so each takes its own complement FF. The totals are 4 + 4 + 12
    // = 20 bytes for four digits and 4 + 6 + 14 = 24 for six.
    for (int zero = 0; zero < 6; ++zero) expected4.insert(expected4.end(), {0x00, 0xFF});
    for (int zero = 0; zero < 7; ++zero) expected6.insert(expected6.end(), {0x00, 0xFF});

    const Bytes sent4 = unitPriceRequest(0xF0, layout(156), *fourDigit);
    const Bytes sent6 = unitPriceRequest(0xF0, layout(149), *sixDigit);
    EXPECT_EQ(sent4, expected4);
    EXPECT_EQ(sent4.size(), 20u);
    EXPECT_EQ(sent6, expected6);
    EXPECT_EQ(sent6.size(), 24u);

    // Reading back needs the same layout that built the request, since the length and the width of
    // the price both follow from the model and are not sent.
    for (int type : {156, 149}) {
        const Bytes& sent = type == 156 ? sent4 : sent6;
        const auto read = readRequest(sent, layout(type), Loop::A);
        ASSERT_TRUE(read) << type;
        EXPECT_EQ(read->command, Command::UnitPrice);
        EXPECT_EQ(*readUnitPrice(*read, layout(type)), 1234u) << type;
    }
}

// One authorisation seen from three sides: the host's values, the digits they scale to, and the
// bytes on the line with their complements. The digits serve twice, as the expected result of
// authoriseDigits and as what readAuthorise must give back.
struct AuthoriseCase {
    const char* what;
    int type;
    std::uint8_t address;
    text::Currency price;
    text::Currency moneyLimit;
    double volumeLimit;
    AuthoriseDigits digits;
    Bytes line;
};

TEST(AuthoriseRequest, SlowDownPriceMoneyAndVolumeLowOrderFirst)
{
    // In the first case 60 litres at 12.34 cost 740.40, so the money digits are 74040. Packed
    // low-order first in three bytes they are 40 40 07, and the volume 60000 is 00 00 06. The
    // six-digit model widens the price to three bytes and the money to four, but leaves the volume
    // at three. In the bulk case 9999.99 litres in thousandths would be 9999990, which is too wide
    // for six digits, so 999999 goes out.
    const AuthoriseCase cases[] = {
        {"60 litres at 12.34 on a four-digit model", 156, 0xF1, money(1234), money(74040), 60.0,
         {0x14, 1234, 74040, 60000},
         {0xF1, 0x0E, 0xA5, 0x5A, 0x14, 0xEB, 0x34, 0xCB, 0x12, 0xED, 0x40, 0xBF, 0x40, 0xBF, 0x07, 0xF8, 0x00,
          0xFF, 0x00, 0xFF, 0x06, 0xF9}},
        {"the same on a six-digit model", 149, 0xF1, money(1234), money(74040), 60.0,
         {0x14, 1234, 74040, 60000},
         {0xF1, 0x0E, 0xA5, 0x5A, 0x14, 0xEB, 0x34, 0xCB, 0x12, 0xED, 0x00, 0xFF, 0x40, 0xBF, 0x40, 0xBF,
          0x07, 0xF8, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x06, 0xF9}},
        {"bulk: price 1, money and volume 9999.99, the volume at its field's largest", 156, 0xF0, BulkPrice,
         BulkMoneyLimit, BulkVolumeLimit, {0x70, 100, 999999, 999999},
         {0xF0, 0x0F, 0xA5, 0x5A, 0x70, 0x8F, 0x00, 0xFF, 0x01, 0xFE, 0x99, 0x66, 0x99, 0x66, 0x99, 0x66, 0x99,
          0x66, 0x99, 0x66, 0x99, 0x66}},
    };
    for (const AuthoriseCase& c : cases) {
        const PumpScaling scaling(Loop::A, '1', '1', layout(c.type));
        // The slow-down byte is not scaled, so the expected one can be passed in; price, money and
        // volume are what the scaling has to work out.
        const auto digits = authoriseDigits(scaling, c.digits.slowDown, c.price, c.moneyLimit, c.volumeLimit);
        ASSERT_TRUE(digits) << c.what;
        EXPECT_EQ(*digits, c.digits) << c.what;
        const Bytes sent = authoriseRequest(c.address, layout(c.type), *digits);
        EXPECT_EQ(sent, c.line) << c.what;
        // The line has 4 bytes of address and command, 2 of slow-down, then price, money and
        // volume in pairs: 4 + 6 + 6 makes 22 bytes, and 6 + 8 + 6 makes 26.
        EXPECT_EQ(sent.size(), layout(c.type).priceDigits == 4 ? 22u : 26u) << c.what;

        // Reading with the pump's side of the code shows that both directions agree on the field
        // order, which the digits alone could not show.
        const auto read = readRequest(sent, layout(c.type), Loop::A);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->address, c.address);
        EXPECT_EQ(*readAuthorise(*read, layout(c.type)), c.digits) << c.what;
    }
}

TEST(AuthoriseRequest, NothingIsBuiltFromAPriceThatGivesNoText)
{
    // Region A on this model sends thousandths, so a price with two decimals already needs one
    // digit more than in region 1.
    const PumpScaling regionA(Loop::A, 'A', '1', layout(156));
    struct Case {
        const PumpScaling scaling;
        text::Currency price;
        Reject reason;
    };
    // One field that cannot be converted refuses the whole authorisation, and the reason of that
    // field is passed on. The last case has a good price and fails only on the volume, because
    // comma code 7 has no volume scale.
    const Case cases[] = {
        {regionA, money(2249), Reject::PriceTooWide},  // 22.49 in region A is five digits
        {regionA, text::Currency(), Reject::NoPrice},
        {PumpScaling(Loop::A, 'Q', '1', layout(156)), money(1234), Reject::UnknownRegion},
        {PumpScaling(Loop::A, '1', '7', layout(156)), money(1234), Reject::UnknownCommaCode},
    };
    for (const Case& c : cases) {
        const auto digits = authoriseDigits(c.scaling, 0x14, c.price, money(5000), 40.0);
        ASSERT_FALSE(digits) << c.price;
        EXPECT_EQ(digits.reason(), c.reason) << c.price;
    }
}

TEST(SlowDownCode, OneOrTwoHexadecimalDigits)
{
    // The text is read as hexadecimal, so the default for loop A gives 0x14, which is 20 and not
    // 14.
    EXPECT_EQ(slowDownCode(DefaultTokSlowLoopA), 0x14);
    EXPECT_EQ(slowDownCode(DefaultTokSlowLoopB), 0x70);
    EXPECT_EQ(slowDownCode("F"), 0x0F);
    EXPECT_EQ(slowDownCode("ff"), 0xFF);
    // The whole text must be digits: an empty text, a third digit, a trailing space, a sign or a
    // bare 0x prefix gives no code, not a code from the part that could be read.
    for (const char* text : {"", "100", "G1", "1 ", "-1", "0x", "+1"}) EXPECT_FALSE(slowDownCode(text)) << text;
}

TEST(PriceTableRequest, FourHosesToTheSecondAddressHighOrderFirst)
{
    // Type 150 with two hoses: each price twice, hoses 3 and 4 at 0.
    const std::vector<text::Currency> twoHoses = {money(1234), money(1345)};
    // The caller may give fewer prices than there are hoses. The result has four entries in any
    // case, and the hoses without a price stay at 0.
    const auto digits150 = priceTableDigits(PumpScaling(Loop::A, '1', '1', layout(150)), twoHoses);
    ASSERT_TRUE(digits150);
    EXPECT_EQ(*digits150, (HosePrices{1234, 1345, 0, 0}));
    const Bytes data150 = {0xC0, 0xA3, 0x12, 0x34, 0x12, 0x34, 0x13, 0x45, 0x13, 0x45,
                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Type 147 with four hoses: the six-digit price and 00.
    const std::vector<text::Currency> fourHoses = {money(1234), money(1345), money(99), money(100000)};
    // 1000.00 becomes the six-digit number 100000, which this model's wider field takes. In the
    // table it is 10 00 00, followed by the 00 that closes each hose.
    const auto digits147 = priceTableDigits(PumpScaling(Loop::A, '1', '1', layout(147)), fourHoses);
    ASSERT_TRUE(digits147);
    const Bytes data147 = {0xC1, 0xA3, 0x00, 0x12, 0x34, 0x00, 0x00, 0x13, 0x45, 0x00,
                           0x00, 0x00, 0x99, 0x00, 0x10, 0x00, 0x00, 0x00};
    struct Case {
        int type;
        std::uint8_t second;
        HosePrices digits;
        // A reference, so the byte vectors must outlive the cases; both are locals of the test and
        // do.
        const Bytes& data;
    };
    for (const Case& c : {Case{150, 0xC0, *digits150, data150}, Case{147, 0xC1, *digits147, data147}}) {
        const Bytes sent = priceTableRequest(c.second, layout(c.type), c.digits);
        // Both models use four bytes for each hose: 2 leading bytes and 4 x 4 price bytes make 18,
        // and complements double that to 36.
        ASSERT_EQ(sent.size(), 36u) << c.type;
        // The table lists the data without complements, so data byte n is found at position 2n on
        // the line and its complement at 2n + 1.
        for (std::size_t at = 0; at < c.data.size(); ++at) {
            EXPECT_EQ(sent[2 * at], c.data[at]) << c.type << " data byte " << at;
            EXPECT_EQ(sent[2 * at + 1], 0xFF - c.data[at]) << c.type << " complement " << at;
        }
        const auto read = readRequest(sent, layout(c.type), Loop::A);
        ASSERT_TRUE(read) << c.type;
        EXPECT_EQ(*readPriceTable(*read, layout(c.type)), c.digits) << c.type;
    }
    // With the layout of type 156 the builder throws. A wrong model is treated as a mistake of the
    // caller, unlike a price that does not fit, which comes back as a Reject.
    EXPECT_THROW(priceTableRequest(0xC0, layout(156), HosePrices{}), std::invalid_argument);
}

TEST(PriceTableRequest, ATableWithAnyPriceThatGivesNoTextIsNotBuiltAtAll)
{
    const PumpScaling scaling(Loop::A, '1', '1', layout(150));
    // The gap is in the middle, with a good price on either side, so a table that left the hose at
    // 0 or stopped early would be noticed.
    const std::vector<text::Currency> secondMissing = {money(1234), text::Currency(), money(1345)};
    const auto digits = priceTableDigits(scaling, secondMissing);
    ASSERT_FALSE(digits);
    EXPECT_EQ(digits.reason(), Reject::NoPrice);
    // 1000.00 is 100000 in hundredths, which does not fit the four digits of type 150, although
    // type 147 takes the same price in the test above.
    const std::vector<text::Currency> tooWide = {money(1234), money(100000)};
    EXPECT_EQ(priceTableDigits(scaling, tooWide).reason(), Reject::PriceTooWide);
    // There is room for four hoses. A fifth price throws, even though each price is good by
    // itself.
    const std::vector<text::Currency> five(5, money(1234));
    EXPECT_THROW(priceTableDigits(scaling, five), std::invalid_argument);
}

TEST(RequestLength, FollowsFromCommandModelAndLoop)
{
    struct Case {
        Command command;
        int type;
        Loop loop;
        // Counts the data bytes after address and command, without complements, so the length on
        // the line is 4 + 2 x further.
        std::size_t further;
    };
    // An authorise request has 1 slow-down, 2 price, 3 money and 3 volume bytes, which makes 9;
    // with six-digit prices it is 1 + 3 + 4 + 3 = 11. The price table stays at 16 for both kinds
    // of table, and the totals request is the one whose length changes with the loop.
    const Case cases[] = {
        {Command::Authorise, 156, Loop::A, 9},  {Command::Authorise, 149, Loop::A, 11},
        {Command::Authorise, 150, Loop::B, 9},  {Command::UnitPrice, 153, Loop::A, 8},
        {Command::UnitPrice, 149, Loop::A, 10}, {Command::PriceTable, 150, Loop::A, 16},
        {Command::PriceTable, 147, Loop::A, 16}, {Command::Totals, 156, Loop::A, 0},
        {Command::Totals, 156, Loop::B, 1},     {Command::Status, 147, Loop::B, 0},
        {Command::DispenserType, 150, Loop::A, 0}, {Command::DisplayData, 149, Loop::A, 0},
        {Command::Tag, 153, Loop::B, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(furtherDataBytes(c.command, layout(c.type), c.loop), c.further)
            << std::hex << int(c.command) << std::dec << " " << c.type;
    // Bytes among and around the command codes, and an address byte, must give no command,
    // otherwise the reader would go on with a length for a request that does not exist.
    for (std::uint8_t byte : {0xA4, 0xA7, 0xA8, 0xAA, 0xAE, 0xB0, 0x00, 0xF0})
        EXPECT_FALSE(commandOf(byte)) << int(byte);
}

TEST(RequestReading, ThePumpTakesTheRequestAtTheFrontWhole)
{
    Bytes line = totalsRequest(Loop::B, 0xF3);
    line.insert(line.end(), {0xF0, 0x0F});  // the start of the next request is not looked at
    // The reader finds the end from command, model and loop: four bytes and one data pair here.
    // Anything after that may be incomplete without spoiling the result.
    const auto read = readRequest(line, layout(153), Loop::B);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (Request{0xF3, Command::Totals, {0x00}}));
    // Loop A's totals request is whole after four bytes.
    EXPECT_EQ(*readRequest(totalsRequest(Loop::A, 0xF3), layout(153), Loop::A), (Request{0xF3, Command::Totals, {}}));
}

TEST(RequestReading, RefusesShortDamagedUnknownAndGarbledRequests)
{
    // A good request of 22 bytes, from which the cut and damaged lines below are made, so that
    // each differs from a readable one in a single respect.
    const Bytes authorise = authoriseRequest(0xF1, layout(156), AuthoriseDigits{0x14, 1234, 74040, 60000});
    struct Case {
        const char* what;
        Bytes line;
        Reject reason;
    };
    // An empty line has its own reason, apart from one that has begun but is not complete. In the
    // case without a command A4 and 5B are true complements, so only the command lookup can refuse
    // it; in the last one A2 would need 5D.
    std::vector<Case> cases = {
        {"nothing", {}, Reject::NoAnswer},
        {"the address alone", {0xF1, 0x0E}, Reject::ShortAnswer},
        {"cut before its end", Bytes(authorise.begin(), authorise.end() - 1), Reject::ShortAnswer},
        {"no command", {0xF1, 0x0E, 0xA4, 0x5B}, Reject::UnknownCommand},
        {"complement of the command", {0xF1, 0x0E, 0xA2, 0x5C}, Reject::BadComplement},
    };
    // Starts after the address and command pairs. One flipped bit in each of the 18 remaining
    // bytes must be noticed, whether it hits a data byte or a complement.
    for (std::size_t at = 4; at < authorise.size(); ++at) {
        Bytes damaged = authorise;
        damaged[at] ^= 0x01;
        cases.push_back({"damaged data byte", damaged, Reject::BadComplement});
    }
    for (const Case& c : cases) {
        const auto read = readRequest(c.line, layout(156), Loop::A);
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.reason(), c.reason) << c.what;
    }
}

TEST(RequestReading, FieldsThatBreakTheLayoutAreRefused)
{
    // These requests are made by hand, with the data already free of complements, so the field
    // readers are tested without readRequest. Here the last of the filler bytes is not zero.
    const Request unitPrice{0xF0, Command::UnitPrice, {0x34, 0x12, 0, 0, 0, 0, 0, 0x01}};
    EXPECT_EQ(readUnitPrice(unitPrice, layout(156)).reason(), Reject::BadLayout);
    // 0x3A has the right length and zeros, but its low half is above 9 and so is no decimal digit.
    const Request notDigits{0xF0, Command::UnitPrice, {0x3A, 0x12, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(readUnitPrice(notDigits, layout(156)).reason(), Reject::NotDigits);
    // Type 150 carries each price twice, and the two copies must agree; here they are 1234 and
    // 1235.
    const Request copiesDiffer{0xC0, Command::PriceTable, {0x12, 0x34, 0x12, 0x35, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(readPriceTable(copiesDiffer, layout(150)).reason(), Reject::BadLayout);
    // On type 147 the fourth byte of each hose must be 00, and here it is 01.
    const Request noZero{0xC0, Command::PriceTable, {0x00, 0x12, 0x34, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(readPriceTable(noZero, layout(147)).reason(), Reject::BadLayout);
    const Request shortAuthorise{0xF0, Command::Authorise, {0x14, 0x34, 0x12}};
    EXPECT_EQ(readAuthorise(shortAuthorise, layout(156)).reason(), Reject::BadLayout);
    // The data has the nine bytes an authorise request needs on this model, so only the command
    // can make the reader refuse it.
    const Request wrongCommand{0xF0, Command::UnitPrice, {0x14, 0x34, 0x12, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(readAuthorise(wrongCommand, layout(156)).reason(), Reject::BadLayout);
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
