// Addresses on both loops and the dispenser models' layouts.

#include "till/drivers/tokheim/address.h"
#include "till/drivers/tokheim/dispensertype.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace qem::till::drivers::tokheim {
namespace {

// An empty second stands for a pump the loop carries but that has no second address; a pump it
// does not carry throws instead.
struct AddressCase {
    Loop loop;
    int pump;
    std::uint8_t address;
    std::optional<std::uint8_t> second;
};

TEST(PumpAddresses, EachLoopAddressesItsPumpsFromTheOneTable)
{
    // The rows take both ends of each address run: on loop A pumps 1 to 16 go up from F0 and pumps
    // 17 to 32 from C0, while loop B starts again at F0 with pump 17.
    const AddressCase cases[] = {
        {Loop::A, 1, 0xF0, 0xC0},   {Loop::A, 2, 0xF1, 0xC1},   {Loop::A, 16, 0xFF, 0xCF},
        {Loop::A, 17, 0xC0, {}},    {Loop::A, 32, 0xCF, {}},    // no second address above 16
        {Loop::B, 17, 0xF0, 0xC0},  {Loop::B, 18, 0xF1, 0xC1},  {Loop::B, 32, 0xFF, 0xCF},
    };
    for (const AddressCase& c : cases) {
        const char* loop = c.loop == Loop::A ? "A" : "B";
        EXPECT_EQ(pumpAddress(c.loop, c.pump), c.address) << loop << c.pump;
        EXPECT_EQ(secondAddress(c.loop, c.pump), c.second) << loop << c.pump;
    }
}

TEST(PumpAddresses, LoopAPumpSeventeenSharesPumpOnesSecondAddress)
{
    EXPECT_EQ(pumpAddress(Loop::A, 17), *secondAddress(Loop::A, 1));
    // On one loop no two pumps share an address.
    for (Loop loop : {Loop::A, Loop::B}) {
        // A fresh set for each loop, because the loops reuse addresses: F0 is pump 1 on loop A and
        // pump 17 on loop B.
        std::set<std::uint8_t> seen;
        for (int pump = FirstPump; pump <= LastPump; ++pump)
            if (carries(loop, pump)) {
                // insert gives false in second when the address is already in the set, so a
                // failure names the later of the two pumps.
                EXPECT_TRUE(seen.insert(pumpAddress(loop, pump)).second) << pump;
            }
    }
}

TEST(PumpAddresses, APumpTheLoopDoesNotCarryHasNoAddress)
{
    // The numbers just outside each range matter most: 0 and 33 for loop A, 16 and 33 for loop B.
    const std::pair<Loop, int> cases[] = {{Loop::A, 0}, {Loop::A, 33}, {Loop::B, 16}, {Loop::B, 1}, {Loop::B, 33}};
    for (const auto& [loop, pump] : cases) {
        EXPECT_FALSE(carries(loop, pump)) << pump;
        EXPECT_THROW(pumpAddress(loop, pump), std::out_of_range) << pump;
        EXPECT_THROW(secondAddress(loop, pump), std::out_of_range) << pump;
    }
}

TEST(AddressUse, AnMpdWithoutASecondAddressOrAPumpAtAnotherMpdsSecondIsNotPolled)
{
    // Only pump 1's entry changes a result on loop A: its second address C0 is pump 17's own
    // address. Pump 19 sits at C2 in the same way, but pump 3 is not in the set, so 19 may be
    // polled.
    const std::set<int> mpds = {1, 18, 20};
    const auto mpdOnLoop = [&](int pump) { return mpds.count(pump) > 0; };
    struct Case {
        Loop loop;
        int pump;
        bool mpd;
        AddressUse use;
    };
    // Pump 17 as an MPD meets both obstacles, a missing second address and a clash with pump 1;
    // the missing address is the one reported.
    const Case cases[] = {
        {Loop::A, 1, true, AddressUse::Own},
        {Loop::A, 2, false, AddressUse::Own},
        {Loop::A, 17, false, AddressUse::AnotherPumpsSecond},  // C0 is pump 1's second address
        {Loop::A, 17, true, AddressUse::NoSecondAddress},
        {Loop::A, 18, true, AddressUse::NoSecondAddress},
        {Loop::A, 19, false, AddressUse::Own},                 // pump 3 is single-hose
        {Loop::B, 18, true, AddressUse::Own},                  // loop B's second addresses are C0 to CF
        {Loop::B, 17, false, AddressUse::Own},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressUse(c.loop, c.pump, c.mpd, mpdOnLoop), c.use) << (c.loop == Loop::A ? "A" : "B") << c.pump;
}

TEST(DispenserModels, EachModelFixesItsHosesWidthsAndReplyLengths)
{
    // The last two numbers are the totals and display reply lengths, complements included. A
    // 22-byte display reply is twice 3 price, 4 money, 3 volume and 1 further byte; with 2 price
    // and 3 money bytes it is 18. Totals take 4 hoses x 10 bytes x 2 = 80, or 16 x 2 = 32 for a
    // single hose.
    const DispenserLayout expected[] = {
        {147, true, 6, 8, 80, 22},  {149, false, 6, 8, 32, 22}, {150, true, 4, 6, 80, 18},
        {153, false, 4, 6, 32, 18}, {156, false, 4, 6, 32, 18},
    };
    for (const DispenserLayout& layout : expected) {
        ASSERT_EQ(dispenserLayout(layout.type), layout) << layout.type;
        EXPECT_EQ(layout.hoses(), layout.mpd ? 4 : 1);
        EXPECT_TRUE(loopDrives(Loop::A, layout.type)) << layout.type;
    }
    // 172 has no layout of its own: readDispenserType has to turn it into 156 before a layout is
    // looked up.
    for (int type : {TypeNotAsked, NoTypeAnswer, Type172, 148, 151, 154, 155})
        EXPECT_FALSE(dispenserLayout(type)) << type;
}

TEST(DispenserModels, LoopBDrivesOnlyTheFourDigitModels)
{
    for (int type : {150, 153, 156}) EXPECT_TRUE(loopDrives(Loop::B, type)) << type;
    // 147 and 149 do have layouts, so finding a layout does not show that loop B can drive the
    // model; loopDrives has to be asked as well.
    for (int type : {147, 149, 172, 255, 0}) EXPECT_FALSE(loopDrives(Loop::B, type)) << type;
    EXPECT_FALSE(loopDrives(Loop::A, 172));
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
