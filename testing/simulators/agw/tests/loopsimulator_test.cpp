// The simulated loop against the codec: requests in, replies out, as the till reads them.

#include "testing/simulators/agw/loopsimulator.h"

#include "till/drivers/agw/salereply.h"
#include "till/drivers/agw/statusreply.h"
#include "till/drivers/agw/tagreply.h"
#include "till/drivers/agw/totaliserreply.h"

#include <gtest/gtest.h>

namespace qem::testing::agw {
namespace {

using namespace qem::agw;

Currency money(double value) { return Currency::fromDouble(value); }

class AgwLoopTest : public ::testing::Test {
protected:
    Bytes ask(int pump, int hose, Command command) { return loop.exchange(plainRequest(pump, hose, command)); }
    Status status(int pump, int hose) { return decodeStatusReply(ask(pump, hose, Command::Status)).value(); }
    Result<SaleReply> sale(int pump, int hose) { return decodeSaleReply(ask(pump, hose, Command::SaleData)); }

    LoopSimulator loop;
};

TEST_F(AgwLoopTest, ADeliveryGoesFromCallThroughDispToMoneyAndIsClearedToIdle)
{
    auto& pump = loop.addPump(16, 4);
    pump.setPrice(3, money(9.85));
    pump.setTotaliser(3, 1000.0);
    pump.liftNozzle(3);
    EXPECT_EQ(status(16, 1), Status::Idle);
    EXPECT_EQ(status(16, 3), Status::Call);

    EXPECT_TRUE(ask(16, 3, Command::Authorise).empty()) << "an authorisation gets no reply";
    EXPECT_EQ(status(16, 3), Status::Disp);
    pump.deliver(3, 10.0);
    pump.hangUp(3);
    EXPECT_EQ(status(16, 3), Status::Money);

    const auto read = sale(16, 3);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->checksumMatches());
    EXPECT_EQ(scaleSale(read->digits), (Sale{money(9.85), 10.0, money(98.50)}));
    EXPECT_EQ(status(16, 3), Status::Money) << "until the till clears the hose";

    const Bytes cleared = ask(16, 3, Command::ClearHose);
    EXPECT_EQ(cleared, (Bytes{0xF0, 0x35, 0xB0})) << "three bytes at most, which the till drops";
    EXPECT_EQ(status(16, 3), Status::Idle);
    EXPECT_EQ(decodeTotaliserReply(ask(16, 3, Command::Totaliser), Dispenser::MultiHose).value(), 1010.0);
}

TEST_F(AgwLoopTest, PricesAndPresetsAreTakenFromTheirFramesAndAPresetStopsTheDelivery)
{
    auto& pump = loop.addPump(1, 1);
    EXPECT_TRUE(loop.exchange(*priceRequest(1, 1, money(10.00))).empty());
    EXPECT_TRUE(loop.exchange(*presetRequest(1, money(150.00))).empty());
    EXPECT_EQ(pump.price(1), money(10.00));
    pump.liftNozzle(1);
    ask(1, 1, Command::Authorise);
    pump.deliver(1, 40.0);
    EXPECT_EQ(pump.money(1), money(150.00));
    EXPECT_DOUBLE_EQ(pump.volume(1), 15.0);
}

TEST_F(AgwLoopTest, SingleHoseTotalisersCountTenthsAndMultiHoseWholeLitres)
{
    loop.addPump(2, 1).setTotaliser(1, 765432.19);
    loop.addPump(3, 2).setTotaliser(2, 654321.9);
    EXPECT_EQ(decodeTotaliserReply(ask(2, 1, Command::Totaliser), Dispenser::SingleHose).value(), 765432.1);
    EXPECT_EQ(decodeTotaliserReply(ask(3, 2, Command::Totaliser), Dispenser::MultiHose).value(), 654321.0);
}

TEST_F(AgwLoopTest, ATagHeldToTheReaderIsReadOnce)
{
    loop.addPump(17, 1).presentTag({9, 31});
    EXPECT_EQ(decodeTagReply(ask(17, 1, Command::TagRequest), 17).value(), "931");
    EXPECT_EQ(decodeTagReply(ask(17, 1, Command::TagRequest), 17).reason(), Reject::NoTag);
}

struct FaultCase {
    const char* name;
    Command command;
    Fault fault;
    Reject seen;
};

class AgwFaultTest : public AgwLoopTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AgwFaultTest, AFaultyReplyIsRefusedByTheTillsReading)
{
    const FaultCase& c = GetParam();
    auto& pump = loop.addPump(5, 2);
    pump.setPrice(1, money(12.34));
    pump.presentTag({1, 1});
    pump.failNext(c.command, c.fault);
    const Bytes reply = ask(5, 1, c.command);
    switch (c.command) {
    case Command::Status: EXPECT_EQ(decodeStatusReply(reply).reason(), c.seen); break;
    case Command::SaleData: {
        const auto read = decodeSaleReply(reply);
        if (c.seen == Reject::BadChecksum)
            EXPECT_TRUE(read && !read->checksumMatches());
        else
            EXPECT_EQ(read.reason(), c.seen);
        break;
    }
    case Command::Totaliser: EXPECT_EQ(decodeTotaliserReply(reply, Dispenser::MultiHose).reason(), c.seen); break;
    case Command::TagRequest: EXPECT_EQ(decodeTagReply(reply, 5).reason(), c.seen); break;
    default: FAIL();
    }
    EXPECT_EQ(status(5, 1), Status::Idle) << "the fault was for one reply";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AgwFaultTest,
    ::testing::Values(FaultCase{"SilentStatus", Command::Status, Fault::Silent, Reject::NoReply},
                      FaultCase{"ShortStatus", Command::Status, Fault::Short, Reject::NoReply},
                      FaultCase{"ShortSale", Command::SaleData, Fault::Short, Reject::ShortReply},
                      FaultCase{"BadSaleChecksum", Command::SaleData, Fault::BadChecksum, Reject::BadChecksum},
                      FaultCase{"NonDecimalSale", Command::SaleData, Fault::NotDecimal, Reject::NotDigits},
                      FaultCase{"NonDecimalTotaliser", Command::Totaliser, Fault::NotDecimal, Reject::NotDigits},
                      FaultCase{"WrongTagHeader", Command::TagRequest, Fault::WrongTagHeader,
                                Reject::WrongTagHeader}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgwLoopTest, AStandAlonePumpAnswersAloneAndTakesNoAuthorisation)
{
    auto& pump = loop.addPump(4, 1);
    pump.liftNozzle(1);
    pump.setStandAlone(true);
    ask(4, 1, Command::Authorise);
    EXPECT_EQ(status(4, 1), Status::Alone);
    pump.setStandAlone(false);
    EXPECT_EQ(status(4, 1), Status::Call);
}

TEST_F(AgwLoopTest, PumpsSharingADigitCannotShareALoop)
{
    loop.addPump(1, 1);
    EXPECT_THROW(loop.addPump(17, 1), std::invalid_argument);
    EXPECT_TRUE(ask(2, 1, Command::Status).empty()) << "no pump 2 on the loop";
}

TEST_F(AgwLoopTest, AMultiHosePumpAnswersForHosePlacesItHasNoHoseOn)
{
    auto& pump = loop.addPump(6, 2);
    EXPECT_EQ(status(6, 4), Status::Idle);
    EXPECT_THROW(pump.liftNozzle(3), std::out_of_range);
}

}  // namespace
}  // namespace qem::testing::agw
