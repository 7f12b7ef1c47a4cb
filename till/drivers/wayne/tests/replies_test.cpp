// Reading a reply behind the echo of its request: how much is echo, when a reply is missing or
// short, and why a garbled or foreign reply is no reply.

#include "till/drivers/wayne/requests.h"
#include "till/drivers/wayne/tests/linenumbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::till::drivers::wayne {
namespace {

using testing::lineHose;
using testing::linePump;

// Pump 1's status reply: volume count 0xF5 0x00 0x00, code 7.
const Bytes StatusReplyOfPump1 = {0x00, 0x00, 0x09, 0xF6, 0x00, 0xFF, 0x00, 0xFF, 0xF5, 0x0A, 0x07, 0xF8, 0xFF};
// d3 is 0xF5, yet these are the raw values: readReply hands over the whole byte, and the upper
// nibble is only dropped when volumeCount reads it.
const FrameValues StatusValuesOfPump1{0x00, 0x00, 0xF5, 0x07};

// Strings together echo, reply and stray bytes into what one read from the line would return.
Bytes joined(std::initializer_list<ByteView> parts)
{
    Bytes out;
    for (ByteView part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(ReplyReading, ThePumpAnswersInTheRequestsOwnLayout)
{
    // Ties the handwritten bytes to longFrame, so the cases below that alter single bytes start
    // from a frame the encoder agrees with.
    EXPECT_EQ(longFrame(0x09, StatusValuesOfPump1), StatusReplyOfPump1);
}

TEST(ReplyReading, TheReplyIsTheThirteenBytesBehindAnEchoAsLongAsTheRequest)
{
    const Bytes status = statusRequest(linePump(1));
    const Bytes totaliser = totaliserRequest(linePump(1), lineHose(1), Family::Direct, Totaliser::Litres, Half::High);
    struct Case {
        const char* what;
        Bytes sent;
        Bytes received;
    };
    // The echo is 5 bytes for a short request and 13 for a long one, so the start of the reply
    // must follow from the length sent. Bytes past the reply's thirteen are ignored.
    const Case cases[] = {
        {"behind a status request's 5-byte echo", status, joined({status, StatusReplyOfPump1})},
        {"behind a 13-byte echo", totaliser, joined({totaliser, StatusReplyOfPump1})},
        {"with late bytes after it", status, joined({status, StatusReplyOfPump1, Bytes{0x00, 0x00, 0x09}})},
    };
    for (const Case& c : cases) {
        const auto values = readReply(c.sent, c.received);
        ASSERT_TRUE(values) << c.what << ": " << describe(values.reason());
        EXPECT_EQ(*values, StatusValuesOfPump1) << c.what;
    }
}

TEST(ReplyReading, MissingShortGarbledAndForeignRepliesAreNoReply)
{
    const Bytes sent = statusRequest(linePump(1));
    const ByteView reply = StatusReplyOfPump1;
    // The index counts within the reply, not from the start of the echo: 2 is the address, then
    // each value is followed by its complement, from 4 for d1 to 10 for d4, and 12 is the end
    // byte. Each call alters a new copy, so just one byte is wrong.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes(reply.begin(), reply.end());
        bytes[at] = value;
        return joined({sent, bytes});
    };
    struct Case {
        const char* what;
        Bytes received;
        Reject reason;
    };
    // Up to and including the full echo it is NoReply; from one byte more it is ShortReply. An
    // echo that lost a byte is not noticed as such: 4 + 13 bytes leave 12 behind the expected
    // echo, one too few. Pump 2's frame is sound in itself and fails on its address alone.
    const Case cases[] = {
        {"silence", {}, Reject::NoReply},
        {"part of the echo", joined({ByteView(sent).first(3)}), Reject::NoReply},
        {"the echo alone", sent, Reject::NoReply},
        {"one byte of a reply", joined({sent, reply.first(1)}), Reject::ShortReply},
        {"twelve bytes of a reply", joined({sent, reply.first(12)}), Reject::ShortReply},
        {"an echo short by one", joined({ByteView(sent).first(4), reply}), Reject::ShortReply},
        {"a lost leading zero", changed(0, 0x09), Reject::BadLayout},
        {"no end byte", changed(12, 0x00), Reject::BadLayout},
        {"a corrupted address", changed(2, 0x0A), Reject::BadComplement},
        {"a corrupted d1", changed(4, 0x01), Reject::BadComplement},
        {"a corrupted d2 complement", changed(7, 0xFE), Reject::BadComplement},
        {"a corrupted d3", changed(8, 0xF6), Reject::BadComplement},
        {"a corrupted d4", changed(10, 0x08), Reject::BadComplement},
        {"pump 2's reply", joined({sent, longFrame(addressByte(linePump(2), Command::Status), StatusValuesOfPump1)}),
         Reject::WrongAddress},
    };
    for (const Case& c : cases) {
        const auto values = readReply(sent, c.received);
        ASSERT_FALSE(values) << c.what;
        EXPECT_EQ(values.reason(), c.reason) << c.what << ": " << describe(values.reason());
    }
}

// Only the pump part of the address is compared: 0x0F answers a request sent to 0x09, as both name
// pump 1.
TEST(ReplyReading, AReplyOfThePumpUnderAnotherCommandStillCounts)
{
    const Bytes sent = statusRequest(linePump(1));
    const Bytes reply = longFrame(addressByte(linePump(1), Command::Select), StatusValuesOfPump1);
    EXPECT_EQ(*readReply(sent, joined({sent, reply})), StatusValuesOfPump1);
}

// A request that is neither a short nor a long frame is the caller's mistake, so it throws, while
// trouble on the line comes back as a Reject.
TEST(ReplyReading, ARequestThatIsNoFrameIsABug)
{
    EXPECT_THROW(readReply(Bytes{}, StatusReplyOfPump1), std::invalid_argument);
    EXPECT_THROW(readReply(Bytes{0x00, 0x00, 0x09}, StatusReplyOfPump1), std::invalid_argument);
}

}  // namespace
}  // namespace qem::till::drivers::wayne
