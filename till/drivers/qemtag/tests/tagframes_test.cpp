// The network's frames byte for byte, and every way a read's reply is refused.

#include "till/drivers/qemtag/tagframes.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::qemtag {
namespace {

// Takes the characters as they are, without a terminating zero, so the result can be compared with
// part of a frame.
Bytes text(std::string_view bytes) { return Bytes(bytes.begin(), bytes.end()); }

// Fixes the check as a literal: 48 + 49 + 65 + 48 + 49 + 48 = 307, and 307 modulo 256 is 51, or
// 0x33.
TEST(QemTagCommand, ReadFrameOfReader1HeadAIsT01A010ThenCheck0x33)
{
    const auto frame = commandFrame({1, 1}, "Tag", "Off");
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (Bytes{'T', '0', '1', 'A', '0', '1', '0', 0x33, '!'}));
}

// One command and the six characters expected between "T" and the check: reader, head, function,
// mode and the closing "0".
struct CommandCase {
    HeadAddress address;
    const char* function;
    const char* mode;
    const char* middle;  // bytes 2 to 7
};

class QemTagCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(QemTagCommands, AddressFunctionAndModeTakeTheirBytes)
{
    const CommandCase& c = GetParam();
    const auto frame = commandFrame(c.address, c.function, c.mode);
    ASSERT_TRUE(frame);
    Bytes expected{'T'};
    const Bytes middle = text(c.middle);
    expected.insert(expected.end(), middle.begin(), middle.end());
    // The expected check comes from frameCheck itself, so these cases hold the bytes and their
    // order, while the literal 0x33 above holds the sum.
    expected.push_back(frameCheck(middle));
    expected.push_back('!');
    EXPECT_EQ(*frame, expected);
}

// In the first row "07B" is the address, '1' is "Red", '0' is "On" and the last '0' is fixed.
// "Off" appears as a function ('3') and as a mode ('1') to show that each name is looked up in its
// own table.
INSTANTIATE_TEST_SUITE_P(
    Table, QemTagCommands,
    ::testing::Values(CommandCase{{7, 2}, "Red", "On", "07B100"}, CommandCase{{99, 4}, "Green", "Off", "99D210"},
                      CommandCase{{0, 3}, "Off", "500", "00C320"}, CommandCase{{12, 1}, "Tag", "1000", "12A030"},
                      CommandCase{{5, 1}, "Off", "SetAll", "05A340"}, CommandCase{{5, 1}, "Off", "StopAll", "05A350"},
                      CommandCase{{5, 1}, "Tag", "ReadNew", "05A090"},
                      // Names outside the tables, and their case, give "0".
                      CommandCase{{5, 1}, "green", "on", "05A000"}, CommandCase{{5, 1}, "Blue", "Half", "05A000"}));

// Tries the first value past each limit, except reader 0, which the table above sends as a valid
// address.
TEST(QemTagCommand, AReaderOrHeadTheFrameCannotCarryIsRefused)
{
    EXPECT_EQ(commandFrame({100, 1}, "Tag", "Off").reason(), FrameReject::ReaderOutOfRange);
    EXPECT_EQ(commandFrame({-1, 1}, "Tag", "Off").reason(), FrameReject::ReaderOutOfRange);
    EXPECT_EQ(commandFrame({1, 0}, "Tag", "Off").reason(), FrameReject::HeadOutOfRange);
    EXPECT_EQ(commandFrame({1, 5}, "Tag", "Off").reason(), FrameReject::HeadOutOfRange);
    // Reader 7 keeps its leading zero; without it the head letter would move one place forward in
    // the frame.
    EXPECT_EQ(addressText({7, 2}), "07B");
}

const HeadAddress Reader7HeadB{7, 2};
// Six different bytes in falling order, so a decoder that reversed them would give "010203040506"
// and fail.
const TagCode SomeTag{0x06, 0x05, 0x04, 0x03, 0x02, 0x01};

TEST(QemTagReply, TheTagIsBytes5To10InHexInReceivedOrder)
{
    const Bytes reply = readReply(Reader7HeadB, SomeTag);
    // Asserted before decoding, because a reply of another length would make the tag comparison
    // say little.
    ASSERT_EQ(reply.size(), ReplyLength);
    EXPECT_EQ(*decodeReadReply(reply, Reader7HeadB), "060504030201");
    // Covers the letter digits, a zero byte that must stay "00", and bytes whose two halves
    // differ, such as 0x9F, which would show swapped halves.
    EXPECT_EQ(*decodeReadReply(readReply(Reader7HeadB, TagCode{0xAB, 0xCD, 0xEF, 0x00, 0x9F, 0x10}), Reader7HeadB),
              "ABCDEF009F10");
}

TEST(QemTagReply, AnEmptyHeadIsNoTag)
{
    // The decoder succeeds with an empty string here: an empty head is an answer, not a refusal.
    EXPECT_EQ(*decodeReadReply(readReply(Reader7HeadB, std::nullopt), Reader7HeadB), "");
}

// One way to spoil a good reply and the refusal it must bring.
struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::size_t at;  // the byte to spoil; ReplyLength cuts the reply short instead
    std::uint8_t value;
    FrameReject reason;
};

class QemTagRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(QemTagRefusals, ASpoiledReplyIsNoTag)
{
    const RefusalCase& c = GetParam();
    Bytes reply = readReply(Reader7HeadB, SomeTag);
    // ReplyLength is one past the last index, so it can mark the short case without clashing with
    // a real position; value is then unused.
    if (c.at == ReplyLength)
        reply.pop_back();
    else
        reply[c.at] = c.value;
    EXPECT_EQ(decodeReadReply(reply, Reader7HeadB).reason(), c.reason);
}

// The check is not made anew after a byte is spoiled, so the reader and head rows also prove that
// the address is judged before the check. The untouched check is 169 for "07B" plus 21 for the
// tag, 190 or 0xBE, so 0x00 differs from it.
INSTANTIATE_TEST_SUITE_P(Bytes, QemTagRefusals,
                         ::testing::Values(RefusalCase{"ElevenBytes", ReplyLength, 0, FrameReject::ShortReply},
                                           RefusalCase{"OtherReaderTens", 1, '1', FrameReject::WrongReader},
                                           RefusalCase{"OtherReaderUnits", 2, '8', FrameReject::WrongReader},
                                           RefusalCase{"OtherHead", 3, 'A', FrameReject::WrongHead},
                                           RefusalCase{"TagByteChanged", 6, 0x99, FrameReject::BadCheck},
                                           RefusalCase{"CheckChanged", 10, 0x00, FrameReject::BadCheck}),
                         [](const auto& info) { return std::string(info.param.name); });

// The thirteenth byte stands outside both the length test and the sum.
TEST(QemTagReply, BytesAfterTheTwelfthAreNotRead)
{
    Bytes reply = readReply(Reader7HeadB, SomeTag);
    reply.push_back('X');
    EXPECT_EQ(*decodeReadReply(reply, Reader7HeadB), "060504030201");
}

TEST(QemTagReaderSide, ACommandIsTakenOnlyWholeWithItsCheck)
{
    const Bytes frame = *commandFrame(Reader7HeadB, "Green", "Off");
    const auto command = parseCommand(frame);
    ASSERT_TRUE(command);
    // The address survives the round trip through the frame's characters and back to numbers.
    EXPECT_EQ(command->address, Reader7HeadB);
    EXPECT_EQ(command->function, '2');
    EXPECT_EQ(command->mode, '1');

    Bytes badCheck = frame;
    // Flipping the lowest bit changes the check whatever its value, so the test does not depend on
    // the sum.
    badCheck[7] ^= 1;
    EXPECT_FALSE(parseCommand(badCheck));
    // The first eight bytes still hold a matching check; the missing end byte alone makes the
    // frame too short.
    EXPECT_FALSE(parseCommand(ByteView(frame).first(8)));
}

}  // namespace
}  // namespace qem::till::drivers::qemtag
