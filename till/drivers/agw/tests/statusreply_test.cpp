// Status replies: the fourth byte's low nibble is the status; fewer bytes are no reply.

#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/statusreply.h"
#include "till/drivers/agw/tests/codeccheck.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::agw {
namespace {

// This request doubles as the expected lead: its three bytes are what a reply begins with.
const Bytes StatusOfPump1 = plainRequest(1, 1, Command::Status);

// Takes only the bytes after the lead, so the first one listed is the fourth byte received.
Bytes statusReceived(std::initializer_list<std::uint8_t> body)
{
    return replyTo(StatusOfPump1, Bytes(body));
}

TEST(StatusReply, TheFourthBytesLowNibbleIsTheStatus)
{
    struct Case {
        std::uint8_t fourth;
        Status status;
        const char* word;
    };
    // 0x18 and 0x25 have high nibbles other than E, to show that the decoder ignores that half.
    const Case cases[] = {
        {0xE4, Status::Money, "Money"}, {0x18, Status::Sale, "Sale"},  {0x25, Status::Alone, "Alone"},
        {0xE1, Status::Idle, "Idle"},   {0xE2, Status::Call, "Call"},  {0xE3, Status::Disp, "Disp"},
        {0xE0, Status::Error, "Error"},
    };
    for (const Case& c : cases) {
        const auto status = decodeStatusReply(statusReceived({c.fourth}));
        ASSERT_TRUE(status) << int(c.fourth);
        EXPECT_EQ(*status, c.status) << int(c.fourth);
        EXPECT_EQ(statusWord(*status), c.word);
    }
    // Bytes after the fourth are not looked at.
    EXPECT_EQ(*decodeStatusReply(statusReceived({0xE3, 0xE4, 0xE8})), Status::Disp);
}

// With the seven named codes, these nine cover all sixteen nibbles. An unknown code is a
// successful decode to Error, whereas a missing byte is a refusal.
TEST(StatusReply, CodesWithoutAWordAreError)
{
    for (std::uint8_t code : {0x6, 0x7, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF})
        EXPECT_EQ(*decodeStatusReply(statusReceived({static_cast<std::uint8_t>(0xE0 | code)})), Status::Error) << int(code);
}

TEST(StatusReply, NoFourthByteIsNoReply)
{
    // Lengths 0 to 3 stop at or before the end of the lead; even the complete lead carries no
    // status.
    for (const Bytes& bytes : {Bytes{}, Bytes{0xF1}, Bytes{0xF1, 0x10}, Bytes{0xF1, 0x10, 0xB0}})
        expectRefused(decodeStatusReply(bytes), Reject::NoReply, std::to_string(bytes.size()) + " bytes");
}

TEST(StatusReply, WhatThePumpSendsReadsBack)
{
    // Error is included because it too has a code to send, 0xE0, and must come back as a status.
    for (Status status : {Status::Error, Status::Idle, Status::Call, Status::Disp, Status::Money, Status::Alone,
                          Status::Sale}) {
        const Bytes reply = replyTo(StatusOfPump1, statusReply(status));
        // One byte after the lead is the smallest reply that decodes, so this also pins the length
        // the pump sends.
        ASSERT_EQ(reply.size(), ReplyLeadBytes + 1);
        EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 3), StatusOfPump1);  // the request's echo leads
        EXPECT_EQ(*decodeStatusReply(reply), status) << statusWord(status);
    }
}

}  // namespace
}  // namespace qem::till::drivers::agw
