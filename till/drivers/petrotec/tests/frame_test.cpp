// The frame check: XorCheck over letter, address and data, and the refusal of every frame whose
// check characters do not match it.

#include "till/drivers/petrotec/frame.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::petrotec {
namespace {

// Pump 1, hose 2, totaliser 12345678: XOR 2C.
const std::string Totaliser = ":WA2123456782C\r\n";

// For "$A0" the bytes 24, 41 and 30 hex give 55. Empty text gives "00", which shows that the XOR
// starts from zero and keeps its leading zero.
TEST(XorCheck, IsTheXorOfEveryCharacterInTwoUpperCaseHexDigits)
{
    struct Case {
        const char* text;
        const char* check;
    };
    for (const Case& c : {Case{"", "00"}, Case{"A", "41"}, Case{"R0", "62"}, Case{"$A0", "55"},
                          Case{"WA212345678", "2C"}, Case{"NA300002000000020000", "0C"}})
        EXPECT_EQ(XorCheck(c.text), c.check) << c.text;
}

TEST(AssembleFrame, PutsTheCheckOrTheTillsPlaceholderBeforeCrLf)
{
    // The check covers the letter and address as well as the data, but not the colon.
    EXPECT_EQ(assembleFrame('W', 'A', "212345678", SendCheck::Xor), Totaliser);
    EXPECT_EQ(assembleFrame('S', 'A', "1", SendCheck::None), ":SA1##\r\n");
}

TEST(CheckedFrame, HandsOutLetterAddressAndDataOfAGoodFrame)
{
    const auto covered = checkedFrame(Totaliser, CheckRule::Xor);
    ASSERT_TRUE(covered);
    // The colon, the check and CR LF are stripped, so the caller gets just the characters the
    // check covers.
    EXPECT_EQ(*covered, "WA212345678");
}

TEST(CheckedFrame, EveryChangedByteBetweenTheColonAndCrLfIsCaught)
{
    // The range takes in the two check characters too, and leaves out the colon and CR LF, whose
    // damage is BadFrame instead.
    for (std::size_t at = 1; at + 2 < Totaliser.size(); ++at) {
        std::string corrupted = Totaliser;
        // Flipping the lowest bit changes the XOR by one, so a single such change cannot cancel
        // itself out.
        corrupted[at] = static_cast<char>(corrupted[at] ^ 0x01);
        const auto checked = checkedFrame(corrupted, CheckRule::Xor);
        ASSERT_FALSE(checked) << "byte " << at + 1;
        EXPECT_EQ(checked.reason(), Reject::BadCheck) << "byte " << at + 1;
        // With the check switched off the same frame passes.
        EXPECT_TRUE(checkedFrame(corrupted, CheckRule::Ignored)) << "byte " << at + 1;
    }
}

TEST(CheckedFrame, ThePlaceholderPassesOnlyForTheTillsCommands)
{
    const std::string command = ":RA1##\r\n";
    // The real check of "RA1" is "22", so "##" passes only as the placeholder, and half a
    // placeholder is refused under either rule.
    EXPECT_EQ(checkedFrame(command, CheckRule::Xor).reason(), Reject::BadCheck);
    EXPECT_TRUE(checkedFrame(command, CheckRule::XorOrNone));
    EXPECT_EQ(checkedFrame(":RA1#3\r\n", CheckRule::XorOrNone).reason(), Reject::BadCheck);
    // The check is written in upper case only.
    EXPECT_EQ(checkedFrame(":WA2123456782c\r\n", CheckRule::Xor).reason(), Reject::BadCheck);
}

TEST(CheckedFrame, RefusesWhatIsNoFrame)
{
    struct Case {
        std::string frame;
        Reject reason;
    };
    // ":A41" with CR LF is six bytes, one fewer than a stop command.
    const Case cases[] = {
        {"", Reject::ShortFrame},
        {":\r\n", Reject::ShortFrame},
        {":A41\r\n", Reject::ShortFrame},  // no address
        {"WA2123456782C\r\n", Reject::BadFrame},
        {":WA2123456782C\n\r", Reject::BadFrame},
        {":WA2123456782C\r\r", Reject::BadFrame},
    };
    for (const Case& c : cases) {
        // Shape is judged even when the check is ignored, so both rules must give the same reason.
        for (CheckRule rule : {CheckRule::Xor, CheckRule::Ignored}) {
            const auto checked = checkedFrame(c.frame, rule);
            ASSERT_FALSE(checked) << c.frame;
            EXPECT_EQ(checked.reason(), c.reason) << c.frame;
        }
    }
}

TEST(HexText, WritesEveryByteAsTwoUpperCaseDigits)
{
    EXPECT_EQ(hexText(":R062\r\n"), "3A523036320D0A");
    // The explicit length keeps the leading zero byte, which would otherwise end the string. FF
    // must stay two digits even where char is signed.
    EXPECT_EQ(hexText(std::string("\x00\xff", 2)), "00FF");
    EXPECT_EQ(hexText(""), "");
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
