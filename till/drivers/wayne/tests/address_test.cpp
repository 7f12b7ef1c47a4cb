// Address bytes, the numbers the line can carry, and the family of each protocol code.

#include "till/drivers/wayne/address.h"
#include "till/drivers/wayne/family.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::wayne {
namespace {

// Runs through every pump and five commands, and takes each address apart again to show that
// neither field spills into the other.
TEST(AddressByte, HoldsThePumpInTheUpperFiveBitsAndTheCommandInTheLowerThree)
{
    for (int pump = 1; pump <= 31; ++pump) {
        for (Command command :
             {Command::Authorise, Command::Status, Command::PresetFrame2, Command::PresetFrame3, Command::Select}) {
            const std::uint8_t address = addressByte(*LinePump::of(pump), command);
            EXPECT_EQ(address, 8 * pump + static_cast<int>(command)) << pump;
            EXPECT_EQ(addressedPump(address), pump);
            EXPECT_EQ(addressedCommand(address), command);
        }
    }
    // Fixed bytes beside the formula: pump 1 with command 1 is 8 + 1, and pump 31 with command 7
    // is 248 + 7, which fills the byte.
    EXPECT_EQ(addressByte(*LinePump::of(1), Command::Status), 0x09);
    EXPECT_EQ(addressByte(*LinePump::of(31), Command::Select), 0xFF);
}

// Five bits end at 31. Cut to a byte, 8 * 33 would be 8 and address pump 1, so a number off the
// line has to be refused before an address is built.
TEST(LineNumbers, PumpThirtyTwoAndHosesBeyondThreeAreRefusedNeverFolded)
{
    for (int pump : {0, -1, 32, 33}) {
        const auto refused = LinePump::of(pump);
        ASSERT_FALSE(refused) << pump;
        EXPECT_EQ(refused.reason(), Reject::PumpNotOnLine) << pump;
    }
    for (int hose : {0, -1, 4}) {
        const auto refused = LineHose::of(hose);
        ASSERT_FALSE(refused) << hose;
        EXPECT_EQ(refused.reason(), Reject::HoseNotOnLine) << hose;
    }
    EXPECT_EQ(LineHose::of(1)->offset(), 0);
    EXPECT_EQ(LineHose::of(3)->offset(), 2);
}

// Neighbouring codes do not share a family by rule: 11 is Direct, 12 is iGem, and 10 and 13 name
// none.
TEST(Family, EachWayneProtocolCodeNamesItsFamilyAndNoOtherCodeDoes)
{
    const std::pair<int, std::optional<Family>> cases[] = {
        {5, Family::Direct}, {11, Family::Direct}, {9, Family::IGem}, {12, Family::IGem},
        {6, Family::M70},    {7, Family::M70},     {0, std::nullopt}, {1, std::nullopt},
        {4, std::nullopt},   {8, std::nullopt},    {10, std::nullopt}, {13, std::nullopt},
    };
    for (const auto& [code, family] : cases) EXPECT_EQ(familyOfProtocol(code), family) << code;
}

}  // namespace
}  // namespace qem::till::drivers::wayne
