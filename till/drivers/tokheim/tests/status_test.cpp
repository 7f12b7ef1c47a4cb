// Both status tables, over every byte the pump could send.

#include "till/drivers/tokheim/status.h"

#include <gtest/gtest.h>

#include <map>

namespace qem::till::drivers::tokheim {
namespace {

// The expected words for loop A, where several bytes may share one word. A byte that is not a key
// here must give no status, so a new byte in the driver's table needs an entry here as well.
const std::map<std::uint8_t, std::string_view> LoopAWords = {
    {0x00, "Error"}, {0x20, "Idle"}, {0x2F, "Init"}, {0x5A, "Disp"}, {0x90, "Call"}, {0x91, "Sale"},
    {0x94, "Disp"},  {0x95, "Sale"}, {0x98, "Disp"}, {0x9A, "Sale"}, {0x9C, "Sale"}, {0x9E, "Sale"},
    {0xA0, "Call"},  {0xA1, "Call"}, {0xD0, "Disp"}, {0xD4, "Disp"}, {0xF0, "Dispens"},
};

TEST(LoopAStatus, EveryByteGivesItsTableWordOrNone)
{
    // The counter is an int because an 8-bit one would wrap from 0xFF to 0 and the loop would not
    // end.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto status = loopAStatus(static_cast<std::uint8_t>(byte));
        const auto word = LoopAWords.find(static_cast<std::uint8_t>(byte));
        if (word == LoopAWords.end()) {
            EXPECT_FALSE(status) << std::hex << byte;
        } else {
            ASSERT_TRUE(status) << std::hex << byte;
            EXPECT_EQ(statusWord(*status), word->second) << std::hex << byte;
        }
    }
    EXPECT_FALSE(loopAStatus(0x9F));
}

TEST(LoopBStatus, D4AndF0SayWhetherThePumpIsAuthorisedOrDelivering)
{
    struct Case {
        std::uint8_t byte;
        bool delivering;
        LoopBStatus expected;
    };
    // The second member has a value only for D4 and F0; for the other bytes it is empty, which is
    // not the same as false. The caller's delivering flag changes the result for D4 alone: Sale
    // before delivery, Disp during it. F0 gives the same result with either flag.
    const Case cases[] = {
        {0xD4, false, {Status::Sale, true, false}},  // authorised, not yet delivering
        {0xD4, true, {Status::Disp, false, false}},
        {0xF0, false, {Status::Disp, false, true}},  // delivering from now on
        {0xF0, true, {Status::Disp, false, true}},
        {0x20, true, {Status::Idle, std::nullopt, false}},
        {0x90, false, {Status::Call, std::nullopt, false}},
        {0x2F, false, {Status::Init, std::nullopt, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loopBStatus(c.byte, c.delivering), c.expected) << std::hex << int(c.byte) << " " << c.delivering;
}

TEST(LoopBStatus, EveryOtherByteReadsAsOnLoopA)
{
    for (int byte = 0; byte <= 0xFF; ++byte) {
        // These two are the bytes loop B reads in its own way, and the test above covers them.
        if (byte == 0xD4 || byte == 0xF0) continue;
        // Both flag values are tried, so the flag cannot change the meaning of a byte it does not
        // belong to.
        for (bool delivering : {false, true}) {
            const auto b = loopBStatus(static_cast<std::uint8_t>(byte), delivering);
            const auto a = loopAStatus(static_cast<std::uint8_t>(byte));
            // Must stop the test on a mismatch, because a is dereferenced below when only b has
            // been checked.
            ASSERT_EQ(b.has_value(), a.has_value()) << std::hex << byte;
            if (b) {
                EXPECT_EQ(*b, (LoopBStatus{*a, std::nullopt, false})) << std::hex << byte;
            }
        }
    }
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
