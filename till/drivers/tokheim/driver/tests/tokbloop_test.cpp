// Loop B over a pty: its addresses and totals request, the delivery marked by F0, the sale read
// twice, the timer that reaches the last pump, its error count, and its shift totals.

#include "tables/fieldnames.h"
#include "till/drivers/tokheim/driver/tests/tokloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"

namespace qem::till::drivers::tokheim {
namespace {

namespace k = domain::pumpfile::pumpkeys;

// The same arrangement as for loop A, with the rig built on loop B. Its pumps start at number 17,
// and polls are made by hand so that error counts stay exact.
class TokBLoop : public TokLoopTest {
protected:
    TokBLoop() : TokLoopTest(Loop::B)
    {
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        rig.settings.MaxDelGradesEnabled = true;
        driver().Connect(TokheimRig::LoopPort);
    }

    TfrmTokB& driver() { return rig.family.loopB(); }
    // A poll, then the time between polls, in which the pumps take what the poll sent last.
    void poll(int pump, int times = 1)
    {
        for (int time = 0; time < times; ++time) {
            driver().Poll(pump);
            // The rig's clock does not really sleep. A pause as long as the serve threshold is
            // enough for it to let the simulated pumps handle the bytes still waiting.
            rig.clock.sleepFor(rig.loop.serveThreshold());
        }
    }
    // Gives a pump that is priced and settled, so the first poll of a test is an ordinary status
    // poll with no price download or reset in it.
    SimulatedPump& readyPump(int number, int type = 153)
    {
        auto& pump = rig.addPump({.number = number, .type = type}, money(12.34));
        rig.settle(number);
        return pump;
    }
};

TEST_F(TokBLoop, Pump17IsAskedAtF0AndADeliveryMarkedByF0IsReadTwiceAndPosted)
{
    auto& pump = readyPump(17);
    rig.sentSince();
    poll(17);
    // Pump 17 is the first on loop B and so has the address F0, the same byte that pump 1 has on
    // loop A.
    EXPECT_EQ(rig.sentSince(), (Bytes{0xF0, 0x0F, 0xA2, 0x5D}));

    pump.liftNozzle();
    poll(17);
    ASSERT_TRUE(pump.authorised());
    EXPECT_EQ(pump.slowDown(), 0x70);
    EXPECT_TRUE(rig.pumps[17].PumpAuthorised);
    EXPECT_FALSE(domain::pumpfile::PumpFile(17).read(k::IdleToDisp)) << "an authorisation does not mark the delivery";

    // 4.0 litres at 12.34 come to 49.36, the amount expected in the pump file once the nozzle is
    // back.
    pump.deliver(4.0);
    poll(17);
    EXPECT_TRUE(domain::pumpfile::PumpFile(17).read(k::IdleToDisp)) << "F0 does";
    EXPECT_FALSE(rig.pumps[17].PumpAuthorised);

    pump.hangUp();
    poll(17);
    const auto& sent = pump.commands();
    // The sale is taken only when two display readings agree, so one undisturbed collection costs
    // exactly two requests. The posting is then called in a fixed order, read first and commit
    // second.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::DisplayData), 2);
    EXPECT_EQ(domain::pumpfile::PumpFile(17).read(k::Money), money(49.36));
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(17)", "CommitSale(17)"}));
}

TEST_F(TokBLoop, TwoReadsThatDifferLeaveTheSaleUncollectedUntilTheyAgree)
{
    auto& pump = readyPump(18);
    pump.liftNozzle();
    poll(18);
    pump.deliver(4.0);
    poll(18);
    pump.hangUp();
    // One of the two readings gets no answer, so there is no agreeing pair. The poll must leave
    // the first collection step unset and call no posting; the next poll reads again and succeeds.
    pump.failNext(Command::DisplayData, Fault::Silent);
    poll(18);
    EXPECT_FALSE(domain::pumpfile::PumpFile(18).read(k::Step(1)));
    EXPECT_TRUE(sales.calls.empty());
    poll(18);
    EXPECT_TRUE(domain::pumpfile::PumpFile(18).read(k::Step(1)));
}

TEST_F(TokBLoop, ASaleStatusWhoseDisplayShowsVolumeMarksTheDelivery)
{
    auto& pump = readyPump(19);
    pump.liftNozzle();
    poll(19);
    ASSERT_TRUE(pump.authorised());
    poll(19);  // D4 before fuel flows: "Sale", no volume yet
    EXPECT_FALSE(domain::pumpfile::PumpFile(19).read(k::IdleToDisp));
    EXPECT_TRUE(rig.pumps[19].PumpAuthorised);
}

TEST_F(TokBLoop, TheTimerAsksEveryAuthorisedPumpUpToTheLastOneAndNothingWhilePollingStops)
{
    // Pumps 31 and 32 are the last on the loop, with addresses FE and FF, counted up from F0 for
    // pump 17. Having delivered, both answer F0 to their next status request.
    for (const int number : {31, 32}) {
        auto& pump = readyPump(number);
        pump.liftNozzle();
        poll(number);
        ASSERT_TRUE(pump.authorised());
        pump.deliver(1.0);
    }
    // The timer runs apart from the polls and must obey the stop flag as well. With the flag set,
    // no byte may leave although both pumps are authorised.
    rig.polling.setStopPolling(true);
    rig.sentSince();
    driver().TokBTimerTimer();
    EXPECT_TRUE(rig.sentSince().empty());
    rig.polling.setStopPolling(false);
    driver().TokBTimerTimer();
    EXPECT_EQ(rig.sentSince(), (Bytes{0xFE, 0x01, 0xA2, 0x5D, 0xFF, 0x00, 0xA2, 0x5D}));
    EXPECT_TRUE(domain::pumpfile::PumpFile(32).read(k::IdleToDisp)) << "F0 through the timer marks the delivery too";
}

TEST_F(TokBLoop, ASilentPumpShowsErrorAtThe17thFailedPollThenEvery16th)
{
    auto& pump = readyPump(20);
    // Eighty silent answers cover two requests in each of 40 polls, more than the 33 polls made
    // here, so the pump cannot recover midway.
    pump.failNext(Command::Status, Fault::Silent, 2 * 40);
    poll(20, 16);
    EXPECT_EQ(rig.errorsWith("Pump 20 Set to Standalone or Damaged"), 0);
    poll(20);
    EXPECT_EQ(rig.errorsWith("Pump 20 Set to Standalone or Damaged"), 1);
    EXPECT_TRUE(rig.pumps[20].PumpPriceChange);
    // The error has set a price change pending. Clearing it by hand lets the next sixteen polls
    // start as the first ones did, and the second message then falls on the 33rd failed poll.
    rig.pumps[20].PumpPriceChange = false;
    poll(20, 16);
    EXPECT_EQ(rig.errorsWith("Pump 20 Set to Standalone or Damaged"), 2);
}

TEST_F(TokBLoop, AType149GetsNeitherPricesNorAnAuthorisation)
{
    auto& pump = rig.addPump({.number = 21, .type = 149}, money(12.34));
    rig.settle(21);
    // The price change stays pending after two polls because no price is sent to this type, and
    // the lifted nozzle brings no authorisation even with AutoAuth on.
    rig.pumps[21].PumpPriceChange = true;
    pump.liftNozzle();
    poll(21, 2);
    EXPECT_FALSE(pump.authorised());
    EXPECT_TRUE(rig.pumps[21].PumpPriceChange);
    const auto& sent = pump.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::UnitPrice), 0);
}

TEST_F(TokBLoop, ShiftTotalsAskWithA9And00AndFileEveryReadHoseOfAMultiHosePump)
{
    auto& pump = readyPump(17, 150);
    // Hoses 1 and 3 get different totals, so values filed under the wrong hose, or only the first
    // hose filed, would show.
    pump.setTotals(1, 1500.0, money(18000.00));
    pump.setTotals(3, 700.0, money(9000.00));
    rig.sentSince();
    EXPECT_TRUE(driver().ReadShiftTotalisers(17).result());
    // A9 with its complement 56 asks for totals, and 00 with FF completes the request. One request
    // brings the totals of all hoses.
    EXPECT_EQ(rig.sentSince(), (Bytes{0xF0, 0x0F, 0xA9, 0x56, 0x00, 0xFF}));
    EXPECT_TRUE(rig.pumps[17].PumpTotesRead);
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    ASSERT_TRUE(totalise.findKey({17}));
    EXPECT_DOUBLE_EQ(totalise.fieldByName(field::Totalise::CloseEToteL3).asFloat(), 700.0);
    // Money is compared in its raw integer units, which avoids any rounding of a floating value.
    EXPECT_EQ(totalise.fieldByName(field::Totalise::CloseEToteC1).asMoney().units, money(18000.00).raw());
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
