// Tag replies: the header that names the pump, the two hexadecimal numbers and the tag number
// joined from their decimal texts.

#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/tagreply.h"
#include "till/drivers/agw/tests/codeccheck.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::agw {
namespace {

// Pump 1's tag: characters 0 0 0 9 and 0 0 1 F, then four unused ones.
const Bytes TagOfPump1 = {0xD1, 0xE1, 0xE0, 0xE0, 0xE0, 0xE9, 0xE0, 0xE0,
                          0xE1, 0xEF, 0xE0, 0xE0, 0xE0, 0xE0};

Bytes tagReceived(int pump, const Bytes& body)
{
    return replyTo(plainRequest(pump, 1, Command::TagRequest), body);
}

TEST(TagReply, JoinsTheDecimalTextsOfTheTwoHexadecimalNumbers)
{
    EXPECT_EQ(*decodeTagReply(tagReceived(1, TagOfPump1), 1), "931");
    struct Case {
        int pump;
        TagCode tag;
        const char* number;
    };
    const Case cases[] = {
        {1, {0x0001, 0x0000}, "10"},
        {1, {0x0000, 0x0007}, "07"},
        {16, {0xFFFF, 0xFFFF}, "6553565535"},
        {17, {0x0009, 0x001F}, "931"},   // pump 17 answers as D1 on its own loop
        {32, {0x1234, 0x0ABC}, "46602748"},
        // Kept as enrolled: two tags can give one number.
        {5, {0x0001, 0x0017}, "123"},
        {5, {0x000C, 0x0003}, "123"},
    };
    for (const Case& c : cases) {
        const Bytes body = tagReply(c.pump, c.tag);
        ASSERT_EQ(body.size(), 14u);  // 17 bytes with the lead
        const auto tag = decodeTagReply(tagReceived(c.pump, body), c.pump);
        ASSERT_TRUE(tag) << c.number;
        EXPECT_EQ(*tag, c.number);
        EXPECT_EQ(tagNumber(c.tag), c.number);
    }
    EXPECT_EQ(tagReply(1, {0x0009, 0x001F}), TagOfPump1);
}

TEST(TagReply, ARefusedReplyGivesNoTag)
{
    struct Case {
        const char* what;
        Bytes received;
        int pump;
        Reject reason;
    };
    const Case cases[] = {
        {"an F1 header", tagReceived(1, changedAt(TagOfPump1, 0, 0xF1)), 1, Reject::WrongTagHeader},
        {"another pump's header", tagReceived(1, changedAt(TagOfPump1, 0, 0xD2)), 1, Reject::WrongTagHeader},
        {"pump 16 expects D0", tagReceived(16, TagOfPump1), 16, Reject::WrongTagHeader},
        {"no E1", tagReceived(1, changedAt(TagOfPump1, 1, 0xE2)), 1, Reject::WrongTagHeader},
        {"both numbers zero", tagReceived(1, tagReply(1, {0, 0})), 1, Reject::NoTag},
        {"silence", {}, 1, Reject::NoReply},
        {"the echo only", tagReceived(1, {}), 1, Reject::NoReply},
        {"15 bytes in all", tagReceived(1, Bytes(TagOfPump1.begin(), TagOfPump1.begin() + 12)), 1, Reject::ShortReply},
    };
    for (const Case& c : cases) expectRefused(decodeTagReply(c.received, c.pump), c.reason, c.what);
    // 16 bytes in all are enough: the characters that did not come are unused ones.
    EXPECT_EQ(*decodeTagReply(tagReceived(1, Bytes(TagOfPump1.begin(), TagOfPump1.begin() + 13)), 1), "931");
}

}  // namespace
}  // namespace qem::till::drivers::agw
