// Request frames: exact bytes on both loops, refusal of values the digits cannot carry, and the
// pump's reading of a frame.

#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/tests/codeccheck.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::till::drivers::agw {
namespace {

// Currency's raw unit is a ten-thousandth, so a cent is 100 raw units: cents(985) is raw 98500, or
// 9.85. Cases that need a fraction of a cent call fromRaw directly.
text::Currency cents(std::int64_t count) { return text::Currency::fromRaw(count * 100); }

// One request without data and the exact bytes it must produce; the same row also drives the check
// of reading the frame back.
struct PlainCase {
    int pump;
    int hose;
    Command command;
    Bytes frame;
};

class PlainRequest : public ::testing::TestWithParam<PlainCase> {};

// Comparing with literal bytes first matters: a mistake shared by plainRequest and readRequest
// would survive the round trip alone.
TEST_P(PlainRequest, IsAddressCommandByteAndEndAndReadsBack)
{
    const PlainCase& c = GetParam();
    const Bytes frame = plainRequest(c.pump, c.hose, c.command);
    EXPECT_EQ(frame, c.frame);
    const auto read = readRequest(frame);
    ASSERT_TRUE(read);
    // The address holds only a digit, so pumps 1 and 17 both read back as 1, and 16 and 32 as 0.
    // The original pump number cannot be recovered from the frame.
    EXPECT_EQ(*read, (Request{static_cast<std::uint8_t>(c.pump % 16), c.hose, c.command, 0}));
}

// Hose and command share the second byte: hose 4 with ClearHose, code 5, gives 0x45. The rows
// include pumps on both sides of the step from 16 to 17, where the digit goes from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    BothLoops, PlainRequest,
    ::testing::Values(PlainCase{1, 1, Command::Status, {0xF1, 0x10, 0xB0}},      // a single-hose pump
                      PlainCase{5, 3, Command::Status, {0xF5, 0x30, 0xB0}},
                      PlainCase{15, 2, Command::Authorise, {0xFF, 0x21, 0xB0}},
                      PlainCase{16, 4, Command::ClearHose, {0xF0, 0x45, 0xB0}},  // pump 16 is digit 0
                      PlainCase{1, 1, Command::SaleData, {0xF1, 0x16, 0xB0}},
                      PlainCase{7, 2, Command::Totaliser, {0xF7, 0x29, 0xB0}},
                      PlainCase{1, 1, Command::TagRequest, {0xF1, 0x1B, 0xB0}},
                      PlainCase{17, 1, Command::TagRequest, {0xF1, 0x1B, 0xB0}},  // pump 17 shares digit 1
                      PlainCase{31, 3, Command::SaleData, {0xFF, 0x36, 0xB0}},
                      PlainCase{32, 1, Command::Status, {0xF0, 0x10, 0xB0}}));

TEST(RequestAddressing, PumpsAndHosesOutsideTheirRangesAreNoRequest)
{
    // Pumps 0 and 33 lie just outside 1 to 32. A bad number throws instead of returning a Reject,
    // unlike a price or preset the digits cannot carry.
    for (int pump : {0, -1, 33}) EXPECT_THROW(plainRequest(pump, 1, Command::Status), std::out_of_range) << pump;
    // Hoses 0 and 5 lie just outside 1 to 4; 16 would not even fit the high nibble of the command
    // byte.
    for (int hose : {0, 5, 16}) EXPECT_THROW(plainRequest(1, hose, Command::Status), std::out_of_range) << hose;
    // Frames that carry digits are built from their values only.
    EXPECT_THROW(plainRequest(1, 1, Command::Price), std::invalid_argument);
    EXPECT_THROW(plainRequest(1, 1, Command::Preset), std::invalid_argument);
}

TEST(RequestAddressing, OneHoseMakesASingleHosePump)
{
    EXPECT_EQ(dispenserOf(1), Dispenser::SingleHose);
    for (int hoses : {2, 3, 4}) EXPECT_EQ(dispenserOf(hoses), Dispenser::MultiHose) << hoses;
}

// The frame is built while the table is filled, so a refusal is stored in the row and reported
// under its name by the loop.
struct ValueCase {
    const char* what;
    Result<Bytes> frame;
    Bytes expected;
    Request read;
};

// Checks both directions for prices and presets, including the largest value that fits each width
// and the padding of small ones. For 99.99 at pump 32, hose 4, the sum is 0 + 4 + 7 + 36 = 47,
// which leaves 15, checksum F.
TEST(DigitFrames, CarryTheDigitsLeastSignificantFirstAndTheNibbleSumChecksum)
{
    const ValueCase cases[] = {
        // 1 + 1 + 7 + (5 + 8 + 9 + 0) = 31: checksum F.
        {"price 9.85, pump 1 hose 1", priceRequest(1, 1, cents(985)),
         {0xF1, 0x17, 0xE5, 0xE8, 0xE9, 0xE0, 0xEF, 0xB0}, {1, 1, Command::Price, 985}},
        {"price 0.50 padded to 0050", priceRequest(1, 1, cents(50)),
         {0xF1, 0x17, 0xE0, 0xE5, 0xE0, 0xE0, 0xEE, 0xB0}, {1, 1, Command::Price, 50}},
        {"price 99.99, pump 32 hose 4", priceRequest(32, 4, cents(9999)),
         {0xF0, 0x47, 0xE9, 0xE9, 0xE9, 0xE9, 0xEF, 0xB0}, {0, 4, Command::Price, 9999}},
        {"price 12.34, pump 17 hose 2", priceRequest(17, 2, cents(1234)),
         {0xF1, 0x27, 0xE4, 0xE3, 0xE2, 0xE1, 0xE4, 0xB0}, {1, 2, Command::Price, 1234}},
        // 1 + 1 + 3 + (0 + 0 + 0 + 5 + 1 + 0) = 11: checksum B.
        {"preset 150.00, pump 1", presetRequest(1, cents(15000)),
         {0xF1, 0x13, 0xE0, 0xE0, 0xE0, 0xE5, 0xE1, 0xE0, 0xEB, 0xB0}, {1, 1, Command::Preset, 15000}},
        {"preset 9999.99, pump 16", presetRequest(16, cents(999999)),
         {0xF0, 0x13, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xEA, 0xB0}, {0, 1, Command::Preset, 999999}},
        {"preset 0.01, pump 20", presetRequest(20, cents(1)),
         {0xF4, 0x13, 0xE1, 0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xE9, 0xB0}, {4, 1, Command::Preset, 1}},
    };
    for (const ValueCase& c : cases) {
        // This must stop the test on a refusal, because the next lines dereference the result.
        ASSERT_TRUE(c.frame) << c.what;
        EXPECT_EQ(*c.frame, c.expected) << c.what;
        const auto read = readRequest(*c.frame);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(*read, c.read) << c.what;
    }
    // Ties the pump's integer back to the till's money type: 15000 hundredths is 150.00.
    EXPECT_EQ(fromHundredths(15000), cents(15000));
}

// The text runs opposite to the wire: "0985" here travels as 5, 8, 9, 0.
TEST(DigitFrames, ThePriceTextIsFourCharactersMostSignificantFirst)
{
    EXPECT_EQ(*priceText(cents(985)), "0985");
    EXPECT_EQ(*priceText(cents(50)), "0050");
    EXPECT_EQ(*priceText(cents(9999)), "9999");
}

// Pairs each refusal with its reason, so a value that is out of range is told apart from one that
// is merely too fine.
TEST(DigitFrames, AValueTheDigitsCannotCarryIsRefusedNeverCutOrRounded)
{
    struct Case {
        const char* what;
        Result<Bytes> frame;
        Reject reason;
    };
    // Both sides of the limits are covered: zero and below, and the first whole value that needs
    // another digit. 0.0050 is above zero, so it is refused as a fraction of a cent and not as out
    // of range.
    const Case cases[] = {
        {"price 0", priceRequest(1, 1, text::Currency()), Reject::PriceOutOfRange},
        {"negative price", priceRequest(1, 1, cents(-985)), Reject::PriceOutOfRange},
        {"price 100.00 would arrive as 0.00", priceRequest(1, 1, cents(10000)), Reject::PriceOutOfRange},
        {"price 123.45", priceRequest(1, 1, cents(12345)), Reject::PriceOutOfRange},
        {"price 9.855", priceRequest(1, 1, text::Currency::fromRaw(98550)), Reject::PriceNotWholeHundredths},
        {"price 0.0050", priceRequest(1, 1, text::Currency::fromRaw(50)), Reject::PriceNotWholeHundredths},
        {"preset 0", presetRequest(1, text::Currency()), Reject::PresetOutOfRange},
        {"negative preset", presetRequest(1, cents(-15000)), Reject::PresetOutOfRange},
        {"preset 10000.00", presetRequest(1, cents(1000000)), Reject::PresetOutOfRange},
        {"preset 150.005", presetRequest(1, text::Currency::fromRaw(1500050)), Reject::PresetNotWholeHundredths},
    };
    for (const Case& c : cases) expectRefused(c.frame, c.reason, c.what);
    // The trace text refuses the same values for the same reasons as the frame, so no text appears
    // for a price that could not be sent.
    EXPECT_EQ(priceText(cents(10000)).reason(), Reject::PriceOutOfRange);
    EXPECT_EQ(priceText(text::Currency::fromRaw(98550)).reason(), Reject::PriceNotWholeHundredths);
}

// Each row is meant to fail for one reason, and the expected reason also fixes which check wins
// when several could apply.
TEST(RequestReading, AGarbledFrameIsRefusedWithItsReason)
{
    // The valid frame for 9.85: index 0 is the address, 1 the command byte, 2 to 5 the digits, 6
    // the checksum and 7 the end byte.
    const Bytes price = {0xF1, 0x17, 0xE5, 0xE8, 0xE9, 0xE0, 0xEF, 0xB0};
    struct Case {
        const char* what;
        Bytes frame;
        Reject reason;
    };
    // 0xD8 and 0xFF keep the low nibbles of the bytes they replace, so the checksum still adds up
    // and only the high nibble gives them away. Changing the 5 to a 6 raises the sum from 31 to
    // 32, so 0 is expected where F stands. In the last row 1 + 1 + 7 + 10 + 8 + 9 + 0 = 36 leaves
    // 4, which matches 0xE4.
    const Case cases[] = {
        {"empty", {}, Reject::BadFrame},
        {"no end byte", {0xF1, 0x10}, Reject::BadFrame},
        {"not an address", {0xE1, 0x10, 0xB0}, Reject::BadFrame},
        {"hose 0", {0xF1, 0x00, 0xB0}, Reject::BadFrame},
        {"hose 5", {0xF1, 0x50, 0xB0}, Reject::BadFrame},
        {"a status with a digit", {0xF1, 0x10, 0xE1, 0xB0}, Reject::BadFrame},
        {"a price a digit short", {0xF1, 0x17, 0xE5, 0xE8, 0xE9, 0xE8, 0xB0}, Reject::BadFrame},
        {"a digit byte that is no digit byte", changedAt(price, 3, 0xD8), Reject::BadFrame},
        {"a checksum byte that is no digit byte", changedAt(price, 6, 0xFF), Reject::BadFrame},
        {"a digit changed", changedAt(price, 2, 0xE6), Reject::BadChecksum},
        {"the checksum changed", changedAt(price, 6, 0xEE), Reject::BadChecksum},
        // A nibble above 9 whose checksum still adds up.
        {"not a digit", {0xF1, 0x17, 0xEA, 0xE8, 0xE9, 0xE0, 0xE4, 0xB0}, Reject::NotDigits},
    };
    for (const Case& c : cases) expectRefused(readRequest(c.frame), c.reason, c.what);
    // These eight codes have no Command. Address, hose 1 and end byte are valid, so the code alone
    // can cause the refusal; a new Command that takes one of them must leave this list.
    for (std::uint8_t code : {0x2, 0x4, 0x8, 0xA, 0xC, 0xD, 0xE, 0xF}) {
        const Bytes frame = {0xF1, static_cast<std::uint8_t>(0x10 | code), 0xB0};
        EXPECT_EQ(readRequest(frame).reason(), Reject::UnknownCommand) << int(code);
    }
}

}  // namespace
}  // namespace qem::till::drivers::agw
