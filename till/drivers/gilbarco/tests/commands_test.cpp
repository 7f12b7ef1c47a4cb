// Command bytes: command nibble high, the pump's address nibble low, on both loops.

#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/looptiming.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::till::drivers::gilbarco {
namespace {

// One pump number and the byte that each of five commands must give for it. Within a row only the
// high nibble changes, so the low nibble is the address: pump 10 gives 0x0A, 0x1A, 0x2A, 0x4A and
// 0x5A.
struct AddressCase {
    int pump;
    std::uint8_t status, authorise, dataRequest, saleData, totals;
};

class CommandBytes : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CommandBytes, CarryTheCommandNibbleAndThePumpsAddressNibble)
{
    const AddressCase& c = GetParam();
    EXPECT_EQ(commandByte(Command::Status, c.pump), c.status);
    EXPECT_EQ(commandByte(Command::Authorise, c.pump), c.authorise);
    EXPECT_EQ(commandByte(Command::DataRequest, c.pump), c.dataRequest);
    EXPECT_EQ(commandByte(Command::SaleData, c.pump), c.saleData);
    EXPECT_EQ(commandByte(Command::Totals, c.pump), c.totals);
}

// Pumps 16 and 32 take address 0; pump 17 is address 1 of loop B.
INSTANTIATE_TEST_SUITE_P(BothLoops, CommandBytes,
                         ::testing::Values(AddressCase{1, 0x01, 0x11, 0x21, 0x41, 0x51},
                                           AddressCase{10, 0x0A, 0x1A, 0x2A, 0x4A, 0x5A},
                                           AddressCase{15, 0x0F, 0x1F, 0x2F, 0x4F, 0x5F},
                                           AddressCase{16, 0x00, 0x10, 0x20, 0x40, 0x50},
                                           AddressCase{17, 0x01, 0x11, 0x21, 0x41, 0x51},
                                           AddressCase{31, 0x0F, 0x1F, 0x2F, 0x4F, 0x5F},
                                           AddressCase{32, 0x00, 0x10, 0x20, 0x40, 0x50}));

TEST(CommandBytesRange, APumpOutsideOneToThirtyTwoHasNoAddress)
{
    // 0 and 33 lie just outside the range at either end. A remainder by 16 alone would turn them
    // into the addresses 0 and 1, so the range has to be checked before the nibble is formed.
    for (int pump : {0, -1, 33})
        EXPECT_THROW(commandByte(Command::Status, pump), std::out_of_range) << pump;
}

TEST(CommandBytesRead, APumpReadsEveryCommandBackAndNothingFromOtherBytes)
{
    for (int pump = FirstPump; pump <= LastPump; ++pump) {
        for (Command command :
             {Command::Status, Command::Authorise, Command::DataRequest, Command::SaleData, Command::Totals}) {
            // The byte does not carry the loop: pumps 1 and 17 both give 0x11 for Authorise.
            // Reading it back can therefore yield only the address, pump % 16, and not the pump
            // number.
            const auto read = readCommandByte(commandByte(command, pump));
            // ASSERT leaves the test here when nothing was read, so the lines below never
            // dereference an empty result.
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->command, command);
            EXPECT_EQ(read->address, pump % 16);
        }
    }
    // Answer codes, block bytes and the unused command nibble 3 are no commands.
    for (std::uint8_t byte : {0x31, 0x63, 0xD3, 0xE5, 0xFB, 0xFF}) EXPECT_FALSE(readCommandByte(byte)) << int(byte);
}

TEST(LoopBaud, TheFourLoopRatesAreTakenAndAnyOtherLeavesTheDriversOwn)
{
    EXPECT_EQ(loopBaud(5487), comm::TBaud::b5487);
    EXPECT_EQ(loopBaud(5587), comm::TBaud::b5587);
    EXPECT_EQ(loopBaud(5687), comm::TBaud::b5687);
    EXPECT_EQ(loopBaud(5787), comm::TBaud::b5787);
    EXPECT_EQ(loopBaud(DefaultBRate), comm::TBaud::b5787);
    // An unknown rate gives the same value as 5687 does, so the result alone does not tell whether
    // the rate was recognised; isLoopRate answers that.
    EXPECT_EQ(loopBaud(9600), comm::TBaud::b5687);
    EXPECT_EQ(loopBaud(0), comm::TBaud::b5687);
    for (const int rate : {5487, 5587, 5687, 5787})
        EXPECT_TRUE(isLoopRate(rate)) << rate;
    // 5788 is one above a loop rate: the match is exact, with no rounding to the nearest.
    for (const int rate : {0, 9600, 5788})
        EXPECT_FALSE(isLoopRate(rate)) << rate;
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
