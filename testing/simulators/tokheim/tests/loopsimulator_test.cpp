// The simulated loop as the host meets it: requests read whole by their command and the pump's
// model, answers with complements, limits obeyed, the running display and totals, and the faults.

#include "testing/simulators/tokheim/loopsimulator.h"

#include "till/drivers/tokheim/authorise.h"
#include "till/drivers/tokheim/displaydata.h"
#include "till/drivers/tokheim/shortreplies.h"
#include "till/drivers/tokheim/status.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::tokheim {
namespace {

namespace protocol = qem::till::drivers::tokheim;

text::Currency money(double value) { return text::Currency::fromDouble(value); }

Bytes statusRequest(std::uint8_t address) { return protocol::request(address, Command::Status); }

// Decodes with loop A's table, so it suits pumps on that loop only.
std::optional<protocol::Status> statusOf(LoopSimulator& loop, std::uint8_t address)
{
    const auto byte = protocol::readStatusReply(loop.exchange(statusRequest(address)));
    if (!byte) return std::nullopt;
    return protocol::loopAStatus(*byte);
}

// Pump 2 answers at F1. The first three bytes bring no answer and wait in the loop; the rest
// completes them and yields 20, Idle, with its complement DF.
TEST(TokheimLoopSimulator, ARequestSplitAcrossWritesIsAnsweredOnceWholeAndABadComplementIsNotHeard)
{
    LoopSimulator loop(Loop::A);
    loop.addPump({.number = 2, .type = 156}).setPrice(money(12.34));
    const Bytes request = statusRequest(0xF1);
    EXPECT_TRUE(loop.exchange(linecodec::ByteView(request).first(3)).empty());
    EXPECT_EQ(loop.exchange(linecodec::ByteView(request).subspan(3)), (Bytes{0x20, 0xDF}));

    Bytes damaged = request;
    // One flipped bit breaks a complement. The good request afterwards shows that the damaged
    // bytes were dropped and not joined to it.
    damaged[3] ^= 0x01;
    EXPECT_TRUE(loop.exchange(damaged).empty());
    EXPECT_EQ(loop.exchange(request), (Bytes{0x20, 0xDF})) << "the loop waits for the next address";
}

TEST(TokheimLoopSimulator, AnAuthorisedPumpStopsAtTheMoneyLimitAndCountsTheDeliveryOnItsTotals)
{
    LoopSimulator loop(Loop::A);
    auto& pump = loop.addPump({.number = 1, .type = 156});
    pump.setPrice(money(10.00));
    pump.setTotals(1, 1000.0, money(10000.00));
    pump.liftNozzle();
    const protocol::PumpScaling scaling(Loop::A, '1', '1', pump.layout());
    const auto digits = protocol::authoriseDigits(scaling, 0x14, money(10.00), money(50.00), 40.0);
    ASSERT_TRUE(digits);
    loop.exchange(protocol::authoriseRequest(0xF0, pump.layout(), *digits));
    ASSERT_TRUE(pump.authorised());

    pump.deliver(3.0);
    const auto running = protocol::readDisplayData(loop.exchange(protocol::request(0xF0, Command::DisplayData)),
                                                   pump.layout());
    ASSERT_TRUE(running);
    EXPECT_EQ(running->volume, 3000u) << "the display runs with the delivery";
    pump.deliver(10.0);
    EXPECT_DOUBLE_EQ(pump.metered(), 5.0);
    EXPECT_EQ(pump.meteredMoney(), money(50.00));
    pump.hangUp();
    // 1000 litres set beforehand are 1000000 thousandths; the two deliveries add 3000 and 2000.
    EXPECT_EQ(pump.totals(1).volume, 1005000u);
    // The finished sale has not been released with returnToIdle(), yet the host already reads
    // Idle.
    EXPECT_EQ(statusOf(loop, 0xF0), protocol::Status::Idle);
}

// Each case asks twice: the first answer shows the fault, the second must differ because
// failNext() defaults to one showing. AC is 172 and 53 its complement.
TEST(TokheimLoopSimulator, FaultsShowInTheNextAnswers)
{
    struct Case {
        const char* name;
        Command command;
        Fault fault;
        Bytes answer;
    };
    for (const Case& c : {Case{"silent", Command::Status, Fault::Silent, {}},
                          Case{"bad complement", Command::Status, Fault::BadComplement, {0x20, 0xDE}},
                          Case{"172", Command::DispenserType, Fault::Type172, {0xAC, 0x53}},
                          Case{"Init", Command::Status, Fault::Init, {0x2F, 0xD0}},
                          Case{"9F", Command::Status, Fault::UnknownStatus, {0x9F, 0x60}},
                          Case{"F0", Command::Status, Fault::EndedByPump, {0xF0, 0x0F}}}) {
        // A new loop for each case keeps a pending fault or state from reaching the next one.
        LoopSimulator loop(Loop::A);
        auto& pump = loop.addPump({.number = 1, .type = 156});
        // Without a price the pump would report Init by itself, and the second answer of the Init
        // case would equal the first.
        pump.setPrice(money(1.50));
        pump.failNext(c.command, c.fault);
        EXPECT_EQ(loop.exchange(protocol::request(0xF0, c.command)), c.answer) << c.name;
        EXPECT_NE(loop.exchange(protocol::request(0xF0, c.command)), c.answer) << c.name << ": once only";
    }
}

// Pump 1's second address C0 is the one pump 17 would use, so the loop refuses 17. A model 150 as
// pump 20 would need the address of pump 36.
TEST(TokheimLoopSimulator, OnLoopAAMultiHosePumpTakesItsPricesAndNamesItsHoseAtItsSecondAddress)
{
    LoopSimulator loop(Loop::A);
    auto& mpd = loop.addPump({.number = 1, .type = 150});
    EXPECT_THROW(loop.addPump({.number = 17, .type = 156}), std::invalid_argument) << "C0 is pump 1's second address";
    EXPECT_THROW(loop.addPump({.number = 20, .type = 150}), std::invalid_argument) << "no second address for pump 20";

    // Digits 1300 read back as 13.00; the zeros leave hoses 3 and 4 unpriced.
    loop.exchange(protocol::priceTableRequest(0xC0, mpd.layout(), {1234, 1300, 0, 0}));
    EXPECT_EQ(mpd.price(2), money(13.00));
    // The hose number is given while the pump is calling, so the nozzle is lifted before the
    // question.
    mpd.liftNozzle(2);
    EXPECT_EQ(protocol::readHoseNumber(loop.exchange(protocol::request(0xC0, Command::DisplayData))).value(), 2);
}

// Pump 17 has address F0 on loop B, which pump 1 has on loop A. One litre at 2.00 stays below both
// limits, so the pump is still delivering when asked; on loop A it would say D0.
TEST(TokheimLoopSimulator, OnLoopBADeliveringPumpSaysF0)
{
    LoopSimulator loop(Loop::B);
    auto& pump = loop.addPump({.number = 17, .type = 153});
    pump.setPrice(money(2.00));
    pump.liftNozzle();
    const protocol::PumpScaling scaling(Loop::B, '1', '1', pump.layout());
    loop.exchange(protocol::authoriseRequest(0xF0, pump.layout(),
                                             *protocol::authoriseDigits(scaling, 0x70, money(2.00), money(100), 50)));
    // D4 is the authorised status and 2B its complement; it proves that the request was accepted
    // before fuel runs.
    EXPECT_EQ(loop.exchange(statusRequest(0xF0)), (Bytes{0xD4, 0x2B}));
    pump.deliver(1.0);
    EXPECT_EQ(loop.exchange(statusRequest(0xF0)), (Bytes{0xF0, 0x0F}));
}

}  // namespace
}  // namespace qem::testing::simulators::tokheim
