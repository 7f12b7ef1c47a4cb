// Status and data-request answers: the echo of the command comes first, the answer names the pump.

#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/byteanswers.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::gilbarco {
namespace {

Result<Status> status(std::initializer_list<std::uint8_t> received, int pump)
{
    const Bytes bytes(received);
    return decodeStatusAnswer(bytes, pump);
}

Result<std::uint8_t> dataRequest(std::initializer_list<std::uint8_t> received, int pump)
{
    const Bytes bytes(received);
    return decodeDataRequestAnswer(bytes, pump);
}

TEST(StatusAnswer, EachKnownCodeGivesItsWordOnBothLoops)
{
    struct Case {
        std::uint8_t code;
        Status status;
        const char* word;
    };
    // These six codes are the ones with a word; the refusal test below takes the other ten, so
    // together they cover all sixteen nibbles.
    for (const Case& c : {Case{0x6, Status::Idle, "Idle"}, Case{0x7, Status::Call, "Call"},
                          Case{0x8, Status::PPay, "PPay"}, Case{0x9, Status::Disp, "Disp"},
                          Case{0xB, Status::Money, "Money"}, Case{0xC, Status::Stop, "Stop"}}) {
        // The address is the pump number modulo 16: 16 and 32 both answer with 0, and 17 answers
        // with 1. An idle pump 3 therefore sends 0x63, an idle pump 32 sends 0x60.
        for (int pump : {3, 16, 17, 32}) {
            const std::uint8_t answer = static_cast<std::uint8_t>(c.code << 4 | pump % 16);
            const auto decoded = status({commandByte(Command::Status, pump), answer}, pump);
            ASSERT_TRUE(decoded) << c.word << " pump " << pump;
            EXPECT_EQ(*decoded, c.status);
            EXPECT_EQ(statusWord(*decoded), c.word);
            // The simulated side must build the very byte the decoder accepts.
            EXPECT_EQ(statusAnswer(c.status, pump), answer);
        }
    }
}

TEST(StatusAnswer, OnlyTheSecondByteIsTheAnswer)
{
    // The first byte is dropped even when it looks like a status of this pump.
    EXPECT_EQ(*status({0x63, 0x73}, 3), Status::Call);
    // A third byte is ignored even though it is a valid status of the same pump.
    EXPECT_EQ(*status({0x03, 0x93, 0x63}, 3), Status::Disp);
}

TEST(StatusAnswer, RefusesMissingForeignAndUnknownAnswers)
{
    struct Case {
        Bytes received;
        int pump;
        Reject reason;
    };
    // The checks run in the order missing, address, code. In the last row both address and code
    // are wrong, and the address gives the reason.
    const Case cases[] = {
        {{}, 3, Reject::NoAnswer},
        {{0x03}, 3, Reject::NoAnswer},          // only the echo came back
        {{0x03, 0x64}, 3, Reject::WrongAddress},
        {{0x00, 0x61}, 16, Reject::WrongAddress},  // pump 16 answers with address 0
        {{0x00, 0x31}, 16, Reject::WrongAddress},  // the address is judged before the code
    };
    for (const Case& c : cases) {
        const auto decoded = decodeStatusAnswer(c.received, c.pump);
        ASSERT_FALSE(decoded) << ::testing::PrintToString(c.received);
        EXPECT_EQ(decoded.reason(), c.reason) << ::testing::PrintToString(c.received);
    }
    for (std::uint8_t code : {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0xA, 0xD, 0xE, 0xF}) {
        // The address is right in each answer, so the code alone can cause the refusal.
        const auto decoded = status({0x05, static_cast<std::uint8_t>(code << 4 | 5)}, 5);
        ASSERT_FALSE(decoded) << int(code);
        EXPECT_EQ(decoded.reason(), Reject::UnknownStatus) << int(code);
    }
}

// Unlike a status answer, a single byte is not dropped as the echo but judged as the answer, so
// 0xD7 alone is accepted.
TEST(DataRequestAnswer, TheLastOfUpToTwoBytesMustBeDAndTheAddress)
{
    EXPECT_EQ(dataReadyAnswer(7), 0xD7);
    EXPECT_EQ(dataReadyAnswer(32), 0xD0);
    EXPECT_EQ(*dataRequest({0x27, 0xD7}, 7), 0xD7);
    EXPECT_EQ(*dataRequest({0xD7}, 7), 0xD7);
    EXPECT_EQ(*dataRequest({0x27, 0xD7, 0x66}, 7), 0xD7);  // a third byte is not read

    struct Case {
        Bytes received;
        int pump;
        Reject reason;
    };
    // An echo alone therefore gives NotReady and not NoAnswer: 0x27 is judged as an answer and its
    // high nibble is not D. WrongAddress needs the D to be there, as in 0xD8 for pump 7.
    const Case cases[] = {
        {{}, 7, Reject::NoAnswer},
        {{0x27}, 7, Reject::NotReady},  // only the echo: the pump did not answer
        {{0x27, 0x77}, 7, Reject::NotReady},
        {{0x27, 0xD8}, 7, Reject::WrongAddress},
        {{0x20, 0xD1}, 32, Reject::WrongAddress},
    };
    for (const Case& c : cases) {
        const auto decoded = decodeDataRequestAnswer(c.received, c.pump);
        ASSERT_FALSE(decoded) << ::testing::PrintToString(c.received);
        EXPECT_EQ(decoded.reason(), c.reason) << ::testing::PrintToString(c.received);
    }
}

// A result holds either a value or a reason, and asking for the other one throws. Callers must
// test the result before they read either side.
TEST(CodecResult, ReadingTheWrongSideIsABug)
{
    const Result<Status> refused = Reject::BadCheck;
    EXPECT_THROW(refused.value(), std::logic_error);
    const Result<Status> accepted = Status::Idle;
    EXPECT_THROW(accepted.reason(), std::logic_error);
    EXPECT_FALSE(describe(Reject::BadCheck).empty());
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
