// Replies as they travel: every reader against the pump's bytes, and every reply refused whole
// when it is missing, short, damaged in any byte or holds a field that is not a number.

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/displaydata.h"
#include "till/drivers/tokheim/scaling.h"
#include "till/drivers/tokheim/shortreplies.h"
#include "till/drivers/tokheim/status.h"
#include "till/drivers/tokheim/totals.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qem::till::drivers::tokheim {
namespace {

DispenserLayout model(int type) { return *dispenserLayout(type); }

// Each reader's refusals of a good reply made bad: nothing waiting, cut short, any one byte
// changed (so that its pair no longer matches).
void expectRefusedWhenIncompleteOrDamaged(const Bytes& good, const std::function<Reject(const Bytes&)>& refusal)
{
    EXPECT_EQ(refusal(Bytes{}), Reject::NoAnswer);
    for (std::size_t kept : {std::size_t{1}, good.size() / 2, good.size() - 1})
        EXPECT_EQ(refusal(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(kept))), Reject::ShortAnswer)
            << "kept " << kept;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (std::uint8_t flip : {0x01, 0x10, 0xFF}) {
            Bytes damaged = good;
            damaged[at] ^= flip;
            EXPECT_EQ(refusal(damaged), Reject::BadComplement) << "byte " << at << " flip " << int(flip);
        }
    }
}

template <class Read>
std::function<Reject(const Bytes&)> refusalOf(Read read)
{
    return [read](const Bytes& bytes) {
        const auto result = read(bytes);
        if (result) ADD_FAILURE() << "accepted " << ::testing::PrintToString(bytes);
        return result ? Reject::NoAnswer : result.reason();
    };
}

// A reply whose data bytes are `data`, complements that match.
Bytes travelling(const Bytes& data) { return linecodec::withComplements(data); }

TEST(StatusReply, TheByteAndItsComplementGiveTheStatus)
{
    EXPECT_EQ(statusReply(0x20), (Bytes{0x20, 0xDF}));
    EXPECT_EQ(*readStatusReply(Bytes{0x20, 0xDF}), 0x20);
    EXPECT_EQ(*readStatusReply(Bytes{0x9A, 0x65, 0x20, 0xDF}), 0x9A);  // what waits behind is not read
    EXPECT_EQ(loopAStatus(*readStatusReply(statusReply(0xF0))), Status::Dispens);
    expectRefusedWhenIncompleteOrDamaged(statusReply(0x90),
                                         refusalOf([](const Bytes& b) { return readStatusReply(b); }));
}

TEST(DispenserTypeReply, ReportedOneSeventyTwoIsDrivenAsOneFiftySixOnlyWhenItsComplementAgrees)
{
    struct Case {
        std::uint8_t byte;
        int type;
    };
    for (const Case& c : {Case{147, 147}, Case{149, 149}, Case{150, 150}, Case{153, 153}, Case{156, 156},
                          Case{172, 156}, Case{100, 100}, Case{0, 0}, Case{255, 255}}) {
        const Bytes reply = dispenserTypeReply(c.byte);
        EXPECT_EQ(reply, (Bytes{c.byte, static_cast<std::uint8_t>(0xFF - c.byte)}));
        EXPECT_EQ(*readDispenserType(reply), c.type) << int(c.byte);
    }
    // 172 whose complement disagrees is no answer at all, neither 156 nor 172.
    EXPECT_EQ(readDispenserType(Bytes{0xAC, 0x54}).reason(), Reject::BadComplement);
    expectRefusedWhenIncompleteOrDamaged(dispenserTypeReply(172),
                                         refusalOf([](const Bytes& b) { return readDispenserType(b); }));
}

TEST(HoseReply, TheLiftedHoseAsThePumpGivesIt)
{
    for (std::uint8_t hose : {0, 1, 3, 4}) EXPECT_EQ(*readHoseNumber(hoseNumberReply(hose)), hose);
    expectRefusedWhenIncompleteOrDamaged(hoseNumberReply(3),
                                         refusalOf([](const Bytes& b) { return readHoseNumber(b); }));
}

TEST(TagReply, TheNumberIsTwoFiftyFiveLessD2TimesTwoFiftySixPlusD1)
{
    struct Case {
        std::uint8_t d1, d2, d3;
        const char* tag;
    };
    const Case cases[] = {
        {0x39, 0xFE, 0x00, "313"},  {0x12, 0x00, 0x77, "65298"}, {0xFF, 0x00, 0x00, "65535"},
        {0x01, 0xFF, 0x00, "1"},    {0x00, 0xFE, 0x00, "256"},
        {0x00, 0x00, 0x00, ""},     {0xFF, 0xFF, 0x12, ""},  // 65280 and 255: no tag
    };
    for (const Case& c : cases) {
        const Bytes reply = travelling({c.d1, c.d2, c.d3});
        ASSERT_EQ(reply.size(), TagReplyBytes);
        EXPECT_EQ(*readTagNumber(reply), c.tag) << int(c.d1) << " " << int(c.d2);
    }
    for (unsigned tag : {1u, 313u, 65298u, 65535u}) EXPECT_EQ(*readTagNumber(tagReply(tag)), std::to_string(tag));
    EXPECT_EQ(*readTagNumber(tagReply(NoTag)), "");
    EXPECT_EQ(*readTagNumber(tagReply(255)), "");
    EXPECT_THROW(tagReply(65536), std::out_of_range);
    expectRefusedWhenIncompleteOrDamaged(tagReply(313), refusalOf([](const Bytes& b) { return readTagNumber(b); }));
}

TEST(DisplayData, PriceMoneyVolumeLowOrderFirstThenTheFurtherByte)
{
    // 60.000 litres at 12.34: 740.40.
    const Bytes fourDigit = travelling({0x34, 0x12, 0x40, 0x40, 0x07, 0x00, 0x00, 0x06, 0x5A});
    const Bytes sixDigit = travelling({0x34, 0x12, 0x00, 0x40, 0x40, 0x07, 0x00, 0x00, 0x00, 0x06, 0x5A});
    const DisplayDigits sale{1234, 74040, 60000, 0x5A};
    struct Case {
        int type;
        const Bytes& reply;
    };
    for (const Case& c : {Case{156, fourDigit}, Case{150, fourDigit}, Case{149, sixDigit}, Case{147, sixDigit}}) {
        ASSERT_EQ(c.reply.size(), model(c.type).displayReplyBytes) << c.type;
        EXPECT_EQ(*readDisplayData(c.reply, model(c.type)), sale) << c.type;
        EXPECT_EQ(displayDataReply(model(c.type), sale), c.reply) << c.type;
    }
    const common::Sale expected{text::Currency::fromRaw(123400), 60.0, text::Currency::fromRaw(7404000)};
    EXPECT_EQ(displayedSale(PumpScaling(Loop::A, '1', '1', model(156)), sale), expected);
    // Comma code 2 counts hundredths of a litre.
    EXPECT_DOUBLE_EQ(displayedSale(PumpScaling(Loop::B, '1', '2', model(156)), sale).volume, 600.0);
}

TEST(DisplayData, RefusedWhenShortDamagedOrNotANumber)
{
    for (int type : {156, 149}) {
        const Bytes good = displayDataReply(model(type), DisplayDigits{1234, 74040, 60000, 0x5A});
        expectRefusedWhenIncompleteOrDamaged(
            good, refusalOf([type](const Bytes& b) { return readDisplayData(b, model(type)); }));
    }
    // The 18 bytes of a four-digit reply are short for a six-digit model.
    const Bytes eighteen = displayDataReply(model(156), DisplayDigits{1234, 74040, 60000, 0});
    EXPECT_EQ(readDisplayData(eighteen, model(149)).reason(), Reject::ShortAnswer);
    // A nibble above 9 in any field, its complement matching; the further byte may hold anything.
    for (std::size_t field : {0u, 3u, 6u}) {
        Bytes data = {0x34, 0x12, 0x40, 0x40, 0x07, 0x00, 0x00, 0x06, 0x5A};
        data[field] = 0xFA;
        EXPECT_EQ(readDisplayData(travelling(data), model(156)).reason(), Reject::NotDigits) << field;
    }
    EXPECT_TRUE(readDisplayData(travelling({0x34, 0x12, 0x40, 0x40, 0x07, 0x00, 0x00, 0x06, 0xFF}), model(156)));
}

TEST(Totals, SingleHoseMoneyThenVolumeHighOrderFirstTheVolumePaddedRight)
{
    const Bytes reply = travelling({0x00, 0x12, 0x34, 0x56, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(reply.size(), model(156).totalsReplyBytes);
    const auto totals = readTotals(reply, model(156));
    ASSERT_TRUE(totals);
    EXPECT_EQ((*totals)[0], (HoseTotals{1234567800, 123456}));
    for (std::size_t hose = 1; hose < MaxHoses; ++hose) EXPECT_EQ((*totals)[hose], HoseTotals{});
    EXPECT_EQ(totalsReply(model(156), *totals), reply);

    // 12345678 in tenths with comma code 1 is 1234567.8 litres; the money reads by region.
    const PumpScaling scaling(Loop::A, '1', '1', model(156));
    EXPECT_DOUBLE_EQ(scaling.parseTotalVolume((*totals)[0].volume), 1234567.8);
    EXPECT_EQ(scaling.parseMoney((*totals)[0].money), text::Currency::fromRaw(12345600));
    // The eight bytes behind the totals carry nothing.
    const Bytes anyFiller =
        travelling({0x00, 0x12, 0x34, 0x56, 0x12, 0x34, 0x56, 0x78, 0xFF, 0xAB, 0, 0, 0, 0, 0, 0x9C});
    EXPECT_EQ(*readTotals(anyFiller, model(153)), *totals);
}

TEST(Totals, MpdVolumeThenMoneyPerHoseLowOrderFirst)
{
    Totals expected{};
    expected[0] = {1234567890, 9876543210};
    expected[1] = {1, 2};
    expected[3] = {9999999999, 5000};
    const Bytes data = {
        0x90, 0x78, 0x56, 0x34, 0x12, 0x10, 0x32, 0x54, 0x76, 0x98,  // hose 1 volume, money
        0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00,  // hose 2
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // hose 3
        0x99, 0x99, 0x99, 0x99, 0x99, 0x00, 0x50, 0x00, 0x00, 0x00,  // hose 4
    };
    const Bytes reply = travelling(data);
    for (int type : {150, 147}) {
        ASSERT_EQ(reply.size(), model(type).totalsReplyBytes);
        EXPECT_EQ(*readTotals(reply, model(type)), expected) << type;
        EXPECT_EQ(totalsReply(model(type), expected), reply) << type;
    }
    const PumpScaling scaling(Loop::B, '1', '2', model(150));
    EXPECT_DOUBLE_EQ(scaling.parseTotalVolume(expected[0].volume), 1234567.89);
    EXPECT_EQ(scaling.parseMoney(expected[0].money), text::Currency::fromRaw(987654321000));
}

TEST(Totals, RefusedWholeWhenShortDamagedOrNotANumberSoNothingIsStored)
{
    Totals totals{};
    totals[0] = {123456700, 654321};
    totals[2] = {42000, 7};
    for (int type : {156, 150}) {
        expectRefusedWhenIncompleteOrDamaged(totalsReply(model(type), totals),
                                             refusalOf([type](const Bytes& b) { return readTotals(b, model(type)); }));
    }
    // 32 bytes are short for a multi-hose model.
    EXPECT_EQ(readTotals(totalsReply(model(156), totals), model(150)).reason(), Reject::ShortAnswer);
    // "FF" in a money field with a matching complement is no number, not a total of 0.
    Bytes single = {0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(readTotals(travelling(single), model(153)).reason(), Reject::NotDigits);
    Bytes mpd(40, 0x00);
    mpd[35] = 0x0F;  // hose 4's money
    EXPECT_EQ(readTotals(travelling(mpd), model(150)).reason(), Reject::NotDigits);
}

TEST(Totals, ATotalWiderThanItsFieldCannotBeSent)
{
    Totals tooWide{};
    tooWide[0].money = 100000000;  // nine digits for a single-hose model
    EXPECT_THROW(totalsReply(model(156), tooWide), std::out_of_range);
    Totals volumeTooWide{};
    volumeTooWide[0].volume = 10000000000;  // eleven digits, ten after dropping two
    EXPECT_THROW(totalsReply(model(156), volumeTooWide), std::out_of_range);
    EXPECT_THROW(totalsReply(model(150), volumeTooWide), std::out_of_range);
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
