// The status reply: the 20-bit volume count and its litres per family, and the status codes of
// Direct and iGem pumps (low nibble) against those of M70 pumps (the whole byte).

#include "till/drivers/wayne/status.h"

#include <gtest/gtest.h>

#include <map>

namespace qem::till::drivers::wayne {
namespace {

// The count is d1 + d2 x 256 + the low nibble of d3 x 65536, so 1B 01 00 gives 27 + 256 = 283.
// Direct litres are the count over 283 and iGem litres the count over 400, so those two counts
// give one litre each.
TEST(VolumeCount, TwentyBitsOverD3D2D1AndTheFamilysDivisor)
{
    struct Case {
        FrameValues reply;
        std::uint32_t count;
        // M70 pumps have no column of their own: they share the Direct divisor and are checked
        // against directLitres.
        double directLitres, igemLitres;
    };
    const Case cases[] = {
        // The upper nibble of d3 is not part of the count: F5 gives 5 x 65536.
        {{0x00, 0x00, 0xF5, 0x07}, 327680, 1157.88, 819.2},
        {{0x1B, 0x01, 0x00, 0x08}, 283, 1.0, 0.7075},
        {{0x90, 0x01, 0x30, 0x08}, 400, 1.4134, 1.0},
        {{0xFF, 0xFF, 0xFF, 0x08}, LargestVolumeCount, 3705.21, 2621.4375},
        {{0x00, 0x00, 0x00, 0x08}, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(volumeCount(c.reply), c.count);
        EXPECT_NEAR(volumeLitres(c.count, Family::Direct), c.directLitres, 0.005) << c.count;
        EXPECT_NEAR(volumeLitres(c.count, Family::M70), c.directLitres, 0.005) << c.count;
        // A tighter tolerance than for the other two families, since the iGem figures are exact
        // (283 / 400 = 0.7075) while most of directLitres is rounded.
        EXPECT_NEAR(volumeLitres(c.count, Family::IGem), c.igemLitres, 0.00005) << c.count;
    }
}

TEST(VolumeCount, ThePumpsValuesCarryTheCountAndTheCode)
{
    for (std::uint32_t count : {0u, 1u, 283u, 327680u, LargestVolumeCount}) {
        const FrameValues values = statusValues(count, 0x0A);
        EXPECT_EQ(volumeCount(values), count);
        EXPECT_EQ(values.d4, 0x0A);
    }
    // LargestVolumeCount is FFFFF, so five more is 100004; the bit above the twentieth is lost and
    // 4 is left.
    EXPECT_EQ(volumeCount(statusValues(LargestVolumeCount + 5, 0)), 4u);  // the counter rolls over
}

TEST(DirectStatus, TheLowNibbleOfD4GivesTheStateAndHoseAndTheRestIsNoValidReply)
{
    // Keyed by the low nibble: 3 to 6 and 11 to 14 are left out, so they must be refused. Call
    // numbers its hoses from code 0, Authorised from code 8.
    const std::map<int, DirectStatus> known = {
        {0, {DirectState::Call, 1}},        {1, {DirectState::Call, 2}},        {2, {DirectState::Call, 3}},
        {7, {DirectState::Rest}},           {8, {DirectState::Authorised, 1}},  {9, {DirectState::Authorised, 2}},
        {10, {DirectState::Authorised, 3}}, {15, {DirectState::Sale}},
    };
    // Covers the upper nibble too, so 0x2A must read the same as 0x0A. The counter is an int
    // because a std::uint8_t would wrap after 0xFF and the loop would not end.
    for (int d4 = 0; d4 <= 0xFF; ++d4) {
        const auto status = readDirectStatus(static_cast<std::uint8_t>(d4));
        const auto expected = known.find(d4 & 0x0F);
        if (expected == known.end()) {
            ASSERT_FALSE(status) << std::hex << d4;
            EXPECT_EQ(status.reason(), Reject::UnknownStatus);
            continue;
        }
        ASSERT_TRUE(status) << std::hex << d4;
        EXPECT_EQ(*status, expected->second) << std::hex << d4;
        // Encoding gives back the low nibble alone: 0xF7 reads as Rest and returns as 7.
        EXPECT_EQ(directStatusCode(*status), d4 & 0x0F);
    }
}

TEST(M70Status, TheWholeD4GivesTheStateAndOnlyTheListedCodesCount)
{
    // Codes 0x05 and 0x06 both give Price, so a state does not lead back to one code; the loop
    // compares its word instead of encoding it again.
    const std::map<int, std::pair<M70Status, const char*>> known = {
        {0x00, {{M70State::Call}, "Call"}},        {0x03, {{M70State::Idle}, "Idle"}},
        {0x04, {{M70State::Disp}, "Disp"}},        {0x05, {{M70State::Price}, "Price"}},
        {0x06, {{M70State::Price}, "Price"}},      {0x07, {{M70State::Alone}, "Alone"}},
        {0x34, {{M70State::Disp, true}, "Disp"}},  {0x44, {{M70State::Disp, true}, "Disp"}},
        {0x54, {{M70State::Disp, true}, "Disp"}},
    };
    for (int d4 = 0; d4 <= 0xFF; ++d4) {
        const auto status = readM70Status(static_cast<std::uint8_t>(d4));
        const auto expected = known.find(d4);
        if (expected == known.end()) {
            ASSERT_FALSE(status) << std::hex << d4;  // 0x13 or 0x17 too: the upper nibble counts
            EXPECT_EQ(status.reason(), Reject::UnknownStatus);
            continue;
        }
        ASSERT_TRUE(status) << std::hex << d4;
        EXPECT_EQ(*status, expected->second.first) << std::hex << d4;
        EXPECT_EQ(m70StatusWord(status->state), expected->second.second);
    }
}

}  // namespace
}  // namespace qem::till::drivers::wayne
