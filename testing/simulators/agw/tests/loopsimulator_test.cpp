// The simulated loop against the codec: requests in, replies out, as the till reads them.

#include "testing/simulators/agw/loopsimulator.h"

#include "till/drivers/agw/salereply.h"
#include "till/drivers/agw/statusreply.h"
#include "till/drivers/agw/tagreply.h"
#include "till/drivers/agw/totaliserreply.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::agw {
namespace {

using namespace qem::till::drivers::agw;

text::Currency money(double value) { return text::Currency::fromDouble(value); }

// Each test gets its own empty loop, since the fixture is built anew for it, so pumps added by one
// test never meet those of another. The helpers send a plain request through exchange() and hand
// its bytes to the till's own decoders.
class AgwLoopTest : public ::testing::Test {
protected:
    Bytes ask(int pump, int hose, till::drivers::agw::Command command)
    {
        return loop.exchange(plainRequest(pump, hose, command));
    }
    till::drivers::agw::Status status(int pump, int hose)
    {
        // Takes the value straight away, so it suits only replies expected to decode; tests of
        // refused replies call the decoder themselves and look at reason().
        return decodeStatusReply(ask(pump, hose, till::drivers::agw::Command::Status)).value();
    }
    till::drivers::agw::Result<till::drivers::agw::SaleReply> sale(int pump, int hose)
    {
        // Returned undecided, because a sale with a wrong checksum still decodes and the caller
        // has to ask checksumMatches() itself.
        return decodeSaleReply(ask(pump, hose, till::drivers::agw::Command::SaleData));
    }

    LoopSimulator loop;
};

TEST_F(AgwLoopTest, ADeliveryGoesFromCallThroughDispToMoneyAndIsClearedToIdle)
{
    auto& pump = loop.addPump(16, 4);
    pump.setPrice(3, money(9.85));
    pump.setTotaliser(3, 1000.0);
    pump.liftNozzle(3);
    EXPECT_EQ(status(16, 1), till::drivers::agw::Status::Idle);
    // Status is asked for each hose: with hose 3 off its hook, hose 1 still answers Idle.
    EXPECT_EQ(status(16, 3), till::drivers::agw::Status::Call);

    // With no reply to look at, the effect of the authorisation shows only in the next status,
    // which moves from Call to Disp.
    EXPECT_TRUE(ask(16, 3, till::drivers::agw::Command::Authorise).empty()) << "an authorisation gets no reply";
    EXPECT_EQ(status(16, 3), till::drivers::agw::Status::Disp);
    pump.deliver(3, 10.0);
    pump.hangUp(3);
    EXPECT_EQ(status(16, 3), till::drivers::agw::Status::Money);

    const auto read = sale(16, 3);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->checksumMatches());
    // 10.0 litres at 9.85 make 98.50; the three values are price, volume and money, in that order.
    EXPECT_EQ(scaleSale(read->digits), (Sale{money(9.85), 10.0, money(98.50)}));
    // Reading the sale leaves the state alone, so the till can read it again; it is ClearHose
    // below that brings the hose back to Idle.
    EXPECT_EQ(status(16, 3), till::drivers::agw::Status::Money) << "until the till clears the hose";

    const Bytes cleared = ask(16, 3, till::drivers::agw::Command::ClearHose);
    EXPECT_EQ(cleared, (Bytes{0xF0, 0x35, 0xB0})) << "three bytes at most, which the till drops";
    EXPECT_EQ(status(16, 3), till::drivers::agw::Status::Idle);
    // The totaliser started at 1000.0 and the 10.0 litres delivered are added to it.
    EXPECT_EQ(decodeTotaliserReply(ask(16, 3, till::drivers::agw::Command::Totaliser),
                                   till::drivers::agw::Dispenser::MultiHose)
                  .value(),
              1010.0);
}

TEST_F(AgwLoopTest, PricesAndPresetsAreTakenFromTheirFramesAndAPresetStopsTheDelivery)
{
    auto& pump = loop.addPump(1, 1);
    // The price frame names pump and hose, the preset frame the pump alone. Both are unanswered,
    // so the test checks their effect on the pump instead.
    EXPECT_TRUE(loop.exchange(*priceRequest(1, 1, money(10.00))).empty());
    EXPECT_TRUE(loop.exchange(*presetRequest(1, money(150.00))).empty());
    EXPECT_EQ(pump.price(1), money(10.00));
    pump.liftNozzle(1);
    ask(1, 1, till::drivers::agw::Command::Authorise);
    // The preset of 150.00 at 10.00 a litre is used up after 15 litres, so the remaining 25 of the
    // 40 asked for do not flow.
    pump.deliver(1, 40.0);
    EXPECT_EQ(pump.money(1), money(150.00));
    EXPECT_DOUBLE_EQ(pump.volume(1), 15.0);
}

TEST_F(AgwLoopTest, SingleHoseTotalisersCountTenthsAndMultiHoseWholeLitres)
{
    // Both values are chosen so that cutting and rounding differ: 765432.19 reads as 765432.1,
    // where rounding would give 765432.2, and 654321.9 reads as 654321.0 instead of 654322.
    loop.addPump(2, 1).setTotaliser(1, 765432.19);
    loop.addPump(3, 2).setTotaliser(2, 654321.9);
    EXPECT_EQ(decodeTotaliserReply(ask(2, 1, till::drivers::agw::Command::Totaliser),
                                   till::drivers::agw::Dispenser::SingleHose)
                  .value(),
              765432.1);
    EXPECT_EQ(decodeTotaliserReply(ask(3, 2, till::drivers::agw::Command::Totaliser),
                                   till::drivers::agw::Dispenser::MultiHose)
                  .value(),
              654321.0);
}

TEST_F(AgwLoopTest, ATagHeldToTheReaderIsReadOnce)
{
    loop.addPump(17, 1).presentTag({9, 31});
    // The two parts of the tag, 9 and 31, come back joined as "931". That reading uses the tag up,
    // so the same request finds NoTag the next time.
    EXPECT_EQ(decodeTagReply(ask(17, 1, till::drivers::agw::Command::TagRequest), 17).value(), "931");
    EXPECT_EQ(decodeTagReply(ask(17, 1, till::drivers::agw::Command::TagRequest), 17).reason(),
              till::drivers::agw::Reject::NoTag);
}

// One faulty reply: the command it answers, which also picks the decoder, the fault put into it
// and the reason the till should see. The name becomes part of the test's name, so it must be
// unique and hold only characters GoogleTest accepts there.
struct FaultCase {
    const char* name;
    till::drivers::agw::Command command;
    Fault fault;
    till::drivers::agw::Reject seen;
};

class AgwFaultTest : public AgwLoopTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AgwFaultTest, AFaultyReplyIsRefusedByTheTillsReading)
{
    const FaultCase& c = GetParam();
    auto& pump = loop.addPump(5, 2);
    pump.setPrice(1, money(12.34));
    // Without a tag at the reader, a tag request would be refused as NoTag even with no fault,
    // which would hide the one being tested.
    pump.presentTag({1, 1});
    pump.failNext(c.command, c.fault);
    const Bytes reply = ask(5, 1, c.command);
    switch (c.command) {
    case till::drivers::agw::Command::Status: EXPECT_EQ(decodeStatusReply(reply).reason(), c.seen); break;
    case till::drivers::agw::Command::SaleData: {
        const auto read = decodeSaleReply(reply);
        // A wrong checksum does not make decoding fail: the sale is read and only
        // checksumMatches() tells. Other faults leave no sale, just a reason.
        if (c.seen == till::drivers::agw::Reject::BadChecksum)
            EXPECT_TRUE(read && !read->checksumMatches());
        else
            EXPECT_EQ(read.reason(), c.seen);
        break;
    }
    case till::drivers::agw::Command::Totaliser:
        EXPECT_EQ(decodeTotaliserReply(reply, till::drivers::agw::Dispenser::MultiHose).reason(), c.seen);
        break;
    case till::drivers::agw::Command::TagRequest: EXPECT_EQ(decodeTagReply(reply, 5).reason(), c.seen); break;
    // A new case with a command that has no branch here fails instead of passing unchecked.
    default: FAIL();
    }
    // In the Status cases this repeats the faulted command and so proves that the fault is used
    // up; in the others it shows the pump still answering normally.
    EXPECT_EQ(status(5, 1), till::drivers::agw::Status::Idle) << "the fault was for one reply";
}

INSTANTIATE_TEST_SUITE_P(Faults, AgwFaultTest,
                         ::testing::Values(FaultCase{"SilentStatus", till::drivers::agw::Command::Status, Fault::Silent,
                                                     till::drivers::agw::Reject::NoReply},
                                           FaultCase{"ShortStatus", till::drivers::agw::Command::Status, Fault::Short,
                                                     till::drivers::agw::Reject::NoReply},
                                           FaultCase{"ShortSale", till::drivers::agw::Command::SaleData, Fault::Short,
                                                     till::drivers::agw::Reject::ShortReply},
                                           FaultCase{"BadSaleChecksum", till::drivers::agw::Command::SaleData,
                                                     Fault::BadChecksum, till::drivers::agw::Reject::BadChecksum},
                                           FaultCase{"NonDecimalSale", till::drivers::agw::Command::SaleData,
                                                     Fault::NotDecimal, till::drivers::agw::Reject::NotDigits},
                                           FaultCase{"NonDecimalTotaliser", till::drivers::agw::Command::Totaliser,
                                                     Fault::NotDecimal, till::drivers::agw::Reject::NotDigits},
                                           FaultCase{"WrongTagHeader", till::drivers::agw::Command::TagRequest,
                                                     Fault::WrongTagHeader,
                                                     till::drivers::agw::Reject::WrongTagHeader}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgwLoopTest, AStandAlonePumpAnswersAloneAndTakesNoAuthorisation)
{
    auto& pump = loop.addPump(4, 1);
    pump.liftNozzle(1);
    pump.setStandAlone(true);
    // Sent while the pump stands alone, and without effect: once back under the till the hose
    // shows Call, not Disp, its nozzle still being up.
    ask(4, 1, till::drivers::agw::Command::Authorise);
    EXPECT_EQ(status(4, 1), till::drivers::agw::Status::Alone);
    pump.setStandAlone(false);
    EXPECT_EQ(status(4, 1), till::drivers::agw::Status::Call);
}

TEST_F(AgwLoopTest, PumpsSharingADigitCannotShareALoop)
{
    loop.addPump(1, 1);
    // Pumps 1 and 17 lie sixteen apart and come down to the same address digit, so a reply could
    // not be told from the other's.
    EXPECT_THROW(loop.addPump(17, 1), std::invalid_argument);
    EXPECT_TRUE(ask(2, 1, till::drivers::agw::Command::Status).empty()) << "no pump 2 on the loop";
}

TEST_F(AgwLoopTest, AMultiHosePumpAnswersForHosePlacesItHasNoHoseOn)
{
    auto& pump = loop.addPump(6, 2);
    // Asking about hose 4 of a two-hose pump gets an ordinary Idle, while lifting a nozzle that is
    // not there is an error of the caller and throws.
    EXPECT_EQ(status(6, 4), till::drivers::agw::Status::Idle);
    EXPECT_THROW(pump.liftNozzle(3), std::out_of_range);
}

}  // namespace
}  // namespace qem::testing::simulators::agw
