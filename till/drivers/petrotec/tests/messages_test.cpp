// The box's messages by letter and length, from golden frames; the box's own frames read back
// unchanged; values too wide for their fields refused.

#include "till/drivers/petrotec/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace qem::till::drivers::petrotec {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in Message's own
// namespace; inside the unnamed namespace below it would not be found, and a mismatch would print
// without these fields.
void PrintTo(const Message& m, std::ostream* out)
{
    *out << "kind " << static_cast<int>(m.kind) << " '" << m.letter << "' pump " << m.pump << " length " << m.length
         << " hose " << (m.hose ? std::to_string(*m.hose) : "none") << " error " << m.pumpInError << " litres "
         << m.litres << " money " << m.money << " totaliser " << m.totaliser;
}

namespace {

using K = MessageKind;

struct MessageCase {
    const char* frame;
    Message expected;
};

// Sets only what every frame has; hose, digits and texts keep Message's defaults, so a row built
// from this alone also expects that no field was read.
Message message(K kind, char letter, int pump, std::size_t length)
{
    Message m;
    m.kind = kind;
    m.letter = letter;
    m.pump = pump;
    m.length = length;
    return m;
}

Message withHose(Message m, int hose)
{
    m.hose = hose;
    return m;
}

// Takes litres and money as text because the decoder keeps the digits as sent, leading zeros
// included: "02000" stays "02000" and is scaled elsewhere. The pump is fixed at 1, the letter A in
// the frames.
Message sale(K kind, char letter, std::size_t length, std::optional<int> hose, const char* litres, const char* money)
{
    Message m = message(kind, letter, 1, length);
    m.hose = hose;
    m.litres = litres;
    m.money = money;
    return m;
}

Message call(int pump, int hose, PumpDigits digits, char letter)
{
    Message m = withHose(message(K::Call, letter, pump, 8), hose);
    m.digits = digits;
    return m;
}

Message status(bool inError)
{
    Message m = message(K::PumpStatus, '$', 1, 8);
    m.pumpInError = inError;
    return m;
}

Message totaliser()
{
    Message m = withHose(message(K::ShiftTotaliser, 'W', 1, 16), 2);
    m.totaliser = "12345678";
    return m;
}

// A frame is a colon, a letter, the pump's character, data, two check digits, CR and LF; the
// length counts all of them. The pump is its character less 64, so A is 1, ` is 32, and the
// character 0 gives -16. The check is the XOR of what lies between colon and check: for :OA0E, 4F
// xor 41 is 0E. In the 18-byte sale, 02000 is litres, 20000 money, the 1 after them the hose and
// 35 the check; the stand-alone sale and the totaliser put the hose first.
const MessageCase GoldenFrames[] = {
    {":OA0E\r\n", message(K::PowerOn, 'O', 1, 7)},
    {":$A055\r\n", status(false)},
    {":$A154\r\n", status(true)},
    {":$A752\r\n", status(false)},  // any other status byte is idle
    // The box's own address makes an 8-byte frame its power failure, whatever the letter.
    {":$0024\r\n", message(K::BoxPowerFail, '$', -16, 8)},
    {":X055D\r\n", message(K::BoxPowerFail, 'X', -16, 8)},
    {":BC332\r\n", message(K::PumpError, 'B', 3, 8)},
    {":AB231\r\n", call(2, 2, PumpDigits::Five, 'A')},
    {":a`435\r\n", call(32, 4, PumpDigits::Six, 'a')},
    {":CA02\r\n", message(K::DeliveryStart, 'C', 1, 7)},
    {":CA032\r\n", message(K::DeliveryStart, 'C', 1, 8)},  // longer: still a delivery start
    {":DA05\r\n", message(K::HoseBack, 'D', 1, 7)},
    {":DA12335\r\n", message(K::HoseBack, 'D', 1, 10)},
    {":EA0200020000135\r\n", sale(K::FiveDigitSale, 'E', 18, 1, "02000", "20000")},
    {":LA020002000000000D\r\n", sale(K::FiveDigitLostSale, 'L', 21, std::nullopt, "02000", "20000")},
    {":eA002000020000216\r\n", sale(K::SixDigitSale, 'e', 20, 2, "002000", "020000")},
    {":fA002000020000215\r\n", sale(K::SixDigitSaleT, 'f', 20, 2, "002000", "020000")},
    {":lA00200002000000002D\r\n", sale(K::SixDigitLostSale, 'l', 23, std::nullopt, "002000", "020000")},
    {":lA0020000200000000002D\r\n", sale(K::SixDigitLostSaleLong, 'l', 25, std::nullopt, "002000", "020000")},
    {":NA3000020000000200000C\r\n", sale(K::StandAloneSale, 'N', 25, 3, "00002000", "000020000")},
    {":WA2123456782C\r\n", totaliser()},
    // Letters the box uses, at lengths it does not: no hose, no fields.
    {":EA020002000004\r\n", message(K::Unknown, 'E', 1, 17)},
    {":AA1203\r\n", message(K::Unknown, 'A', 1, 9)},
    {":OA03E\r\n", message(K::Unknown, 'O', 1, 8)},
    {":XA19\r\n", message(K::Unknown, 'X', 1, 7)},
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << hexText(c.frame); }

// Each golden frame runs as a test of its own, so one bad frame does not hide the rest.
class GoldenMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(GoldenMessages, AreToldApartByLetterAndLength)
{
    const auto decoded = decodeMessage(GetParam().frame, CheckRule::Xor);
    // The next line dereferences the result, so a refusal has to end the test here, with its
    // reason shown.
    ASSERT_TRUE(decoded) << describe(decoded.reason());
    EXPECT_EQ(*decoded, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Box, GoldenMessages, ::testing::ValuesIn(GoldenFrames));

// The digits are those of the golden sale, but the check reads 00 where the XOR gives 35. With the
// check off, letter and length still decide the kind.
TEST(MessageCheck, AFrameWithAWrongCheckIsRefusedUnlessTheCheckIsOff)
{
    const char* frame = ":EA0200020000100\r\n";
    EXPECT_EQ(decodeMessage(frame, CheckRule::Xor).reason(), Reject::BadCheck);
    const auto unchecked = decodeMessage(frame, CheckRule::Ignored);
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->kind, K::FiveDigitSale);
    // Turning the check off does not lift the minimum length: this frame is 5 bytes, with no room
    // for check digits.
    EXPECT_EQ(decodeMessage(":EA\r\n", CheckRule::Ignored).reason(), Reject::ShortFrame);
}

TEST(MessageKinds, OnlyTheSevenSaleFramesAreSales)
{
    for (K kind : {K::FiveDigitSale, K::FiveDigitLostSale, K::SixDigitSale, K::SixDigitSaleT, K::SixDigitLostSale,
                   K::SixDigitLostSaleLong, K::StandAloneSale})
        EXPECT_TRUE(isSale(kind));
    // A sample of the other kinds, among them the totaliser, which carries a hose and digits as a
    // sale does and still is none.
    for (K kind : {K::Unknown, K::Call, K::HoseBack, K::ShiftTotaliser, K::PumpStatus}) EXPECT_FALSE(isSale(kind));
}

// Compares the builders with literal frames instead of reading them back, so an error made alike
// in encoder and decoder still shows. Numbers are padded to the field: 2000 litre units become
// 02000 in a five-digit sale and 00002000 in a stand-alone one.
TEST(BoxMessages, TheBoxsFramesAreTheGoldenOnes)
{
    EXPECT_EQ(boxMessage(letter::PowerOn, 1), ":OA0E\r\n");
    EXPECT_EQ(statusMessage(1, true), ":$A154\r\n");
    EXPECT_EQ(callMessage(32, 4, PumpDigits::Six), ":a`435\r\n");
    EXPECT_EQ(*saleMessage(K::FiveDigitSale, 1, 1, 2000, 20000), ":EA0200020000135\r\n");
    // A lost sale has no place for a hose, so the 0 passed here does not appear in the frame.
    EXPECT_EQ(*saleMessage(K::SixDigitLostSaleLong, 1, 0, 2000, 20000), ":lA0020000200000000002D\r\n");
    EXPECT_EQ(*saleMessage(K::StandAloneSale, 1, 3, 2000, 20000), ":NA3000020000000200000C\r\n");
    EXPECT_EQ(*shiftTotaliserMessage(1, 2, 12345678), ":WA2123456782C\r\n");
}

TEST(BoxMessages, EverySaleReadsBackWithTheWidestValuesItsFieldsHold)
{
    struct Case {
        K kind;
        std::uint64_t litres, money;
        std::optional<int> hose;  // the lost sales carry none
    };
    // The nines fill each field to its last digit, while the 0 and the 1s need padding to keep the
    // length by which the decoder tells the kinds apart.
    for (const Case& c : {Case{K::FiveDigitSale, 99999, 99999, 4}, Case{K::FiveDigitLostSale, 1, 99999, {}},
                          Case{K::SixDigitSale, 999999, 999999, 4}, Case{K::SixDigitSaleT, 123456, 1, 4},
                          Case{K::SixDigitLostSale, 999999, 999999, {}}, Case{K::SixDigitLostSaleLong, 0, 999999, {}},
                          Case{K::StandAloneSale, 99999999, 999999999, 4}}) {
        // Hose 4 is passed for every kind, though the lost sales must read back without one. Pump
        // 17 travels as the letter Q, 81 less 64.
        const auto frame = saleMessage(c.kind, 17, 4, c.litres, c.money);
        ASSERT_TRUE(frame);
        const auto read = decodeMessage(*frame, CheckRule::Xor);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->kind, c.kind);
        EXPECT_EQ(read->pump, 17);
        // Compared as numbers, since the text read back has leading zeros: 00001 must equal 1.
        EXPECT_EQ(std::stoull(read->litres), c.litres);
        EXPECT_EQ(std::stoull(read->money), c.money);
        EXPECT_EQ(read->hose, c.hose);
    }
}

// Each value is the smallest with one digit too many, such as 100000 for a five-digit field. A cut
// would send a believable but wrong amount.
TEST(BoxMessages, AValueWiderThanItsFieldIsRefusedNeverCut)
{
    EXPECT_EQ(saleMessage(K::FiveDigitSale, 1, 1, 100000, 1).reason(), Reject::ValueTooWide);
    EXPECT_EQ(saleMessage(K::FiveDigitLostSale, 1, 1, 1, 100000).reason(), Reject::ValueTooWide);
    EXPECT_EQ(saleMessage(K::SixDigitSale, 1, 1, 1000000, 1).reason(), Reject::ValueTooWide);
    EXPECT_EQ(saleMessage(K::StandAloneSale, 1, 1, 1, 1000000000).reason(), Reject::ValueTooWide);
    EXPECT_EQ(shiftTotaliserMessage(1, 1, 100000000).reason(), Reject::ValueTooWide);
    // A kind that is no sale, or a pump beyond 32, is the caller's error and throws; an amount too
    // wide comes back as a reason.
    EXPECT_THROW(saleMessage(K::Call, 1, 1, 1, 1), std::invalid_argument);
    EXPECT_THROW(callMessage(33, 1, PumpDigits::Five), std::out_of_range);
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
