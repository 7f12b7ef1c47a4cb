// The simulated loop answers the codec's commands as Gilbarco pumps do, through a whole sale.

#include "testing/simulators/gilbarco/tests/loophost.h"

#include <stdexcept>

namespace qem::testing::simulators::gilbarco {
namespace {

TEST_F(LoopTest, ANewFormatSaleRunsFromIdleThroughCallDeliveryAndMoney)
{
    SimulatedPump& pump = loop.addPump(3, true);
    // The totalisers start at 1000.0 litres and 5000.00 in money, so the totals below prove that
    // the sale is added to what was there.
    pump.setTotalisers(1000.0, cents(500000));

    EXPECT_EQ(*status(3), Status::Idle);
    ASSERT_TRUE(download(3, encodePriceBlock(cents(1234), true)));
    EXPECT_EQ(pump.price(), cents(1234));

    pump.liftNozzle();
    EXPECT_EQ(*status(3), Status::Call);
    EXPECT_EQ(send(Command::Authorise, 3), (Bytes{0x13}));  // only the echo
    EXPECT_EQ(*status(3), Status::PPay);

    pump.deliver(10.0);
    EXPECT_EQ(*status(3), Status::Disp);
    EXPECT_EQ(*sale(3, true), (Sale{cents(1234), 10.0, cents(12340)}));  // progress while delivering

    // Deliveries add up: 10.0 and 20.5 litres make 30.5, and at 12.34 a litre that is 376.37.
    pump.deliver(20.5);
    pump.hangUp();
    EXPECT_EQ(*status(3), Status::Money);
    EXPECT_EQ(*sale(3, true), (Sale{cents(1234), 30.5, cents(37637)}));
    // The totalisers moved by the sale: tenths of a litre and hundredths.
    EXPECT_EQ(*totals(3), (TotalsDigits{10305, 537637}));

    pump.returnToIdle();
    EXPECT_EQ(*status(3), Status::Idle);
    EXPECT_EQ(*sale(3, true), (Sale{cents(1234), 30.5, cents(37637)}));  // the last sale stays readable
}

TEST_F(LoopTest, AnOldFormatPumpCountsThousandths)
{
    SimulatedPump& pump = loop.addPump(17, false);
    ASSERT_TRUE(download(17, encodePriceBlock(cents(199), false)));  // 1, 9, 9, 0
    EXPECT_EQ(pump.price(), cents(199));

    pump.liftNozzle();
    send(Command::Authorise, 17);
    pump.deliver(3.333);
    pump.hangUp();
    EXPECT_EQ(decodeSaleAnswer(send(Command::SaleData, 17))->money, 6633u);  // 1.990 x 3.333 = 6.633
    // The 6633 thousandths become raw 66330, because a Currency counts ten-thousandths.
    EXPECT_EQ(*sale(17, false), (Sale{cents(199), 3.333, text::Currency::fromRaw(66330)}));
    // The totals are coarser than the sale: 3.333 litres count as 333 hundredths and 6.633 in
    // money as 663. The litres are in hundredths here, where the New pump's totals give tenths.
    EXPECT_EQ(*totals(17), (TotalsDigits{333, 663}));
}

TEST_F(LoopTest, APresetClosesTheValveOnItsAmountAndEndsWithTheSale)
{
    SimulatedPump& pump = loop.addPump(16, true);
    pump.setPrice(cents(1234));
    pump.liftNozzle();
    // The preset goes out before the authorisation, since a pump waiting in PPay no longer takes
    // data.
    ASSERT_TRUE(download(16, encodePresetBlock(cents(15000))));  // E0, E0, E0, E5, E1
    EXPECT_EQ(pump.preset(), cents(15000));

    send(Command::Authorise, 16);
    pump.deliver(100.0);
    EXPECT_EQ(*status(16), Status::Disp);
    // 150.00 at 12.34 a litre is 12.155 litres, shown as 12.15. The money is the preset itself,
    // not 12.15 x 12.34 = 149.93.
    EXPECT_EQ(*sale(16, true), (Sale{cents(1234), 12.15, cents(15000)}));
    // More fuel after the valve has closed is accepted without a throw but adds nothing; the pump
    // stays in Disp until the nozzle is hung up.
    pump.deliver(1.0);
    EXPECT_EQ(sale(16, true)->money, cents(15000));

    pump.hangUp();
    EXPECT_EQ(*status(16), Status::Money);
    EXPECT_FALSE(pump.preset());  // the next delivery is not limited
}

TEST_F(LoopTest, APumpAuthorisedAtIdleWaitsInPPayAndIgnoresRepeatedAuthorisation)
{
    SimulatedPump& pump = loop.addPump(5, true);
    ASSERT_TRUE(download(5, encodePriceBlock(cents(999), true)));  // E9, E9, E9, E0
    EXPECT_EQ(pump.price(), cents(999));
    // The first authorisation moves the pump from Idle to PPay and the two repeats leave it there.
    // Lifting the nozzle afterwards does not bring it back to Call.
    for (int i = 0; i < 3; ++i) send(Command::Authorise, 5);
    EXPECT_EQ(*status(5), Status::PPay);
    pump.liftNozzle();
    EXPECT_EQ(*status(5), Status::PPay);
    pump.deliver(2.0);
    send(Command::Authorise, 5);  // no new sale while delivering
    EXPECT_EQ(*status(5), Status::Disp);
    EXPECT_EQ(sale(5, true)->volume, 2.0);
}

TEST_F(LoopTest, StopHaltsTheDeliveryAndTheHangUpEndsItWithTheSaleSoFar)
{
    SimulatedPump& pump = loop.addPump(9, true);
    pump.setPrice(cents(1000));
    pump.liftNozzle();
    send(Command::Authorise, 9);
    pump.deliver(4.0);
    pump.pressStop();
    EXPECT_EQ(*status(9), Status::Stop);
    // A stopped pump refuses more fuel, but it still accepts the hang-up, which closes the sale at
    // 4.0 x 10.00 = 40.00.
    EXPECT_THROW(pump.deliver(1.0), std::logic_error);
    pump.hangUp();
    EXPECT_EQ(*status(9), Status::Money);
    EXPECT_EQ(*sale(9, true), (Sale{cents(1000), 4.0, cents(4000)}));
}

TEST_F(LoopTest, OnlyTheAddressedPumpAnswersAndFreeAddressesGiveTheEchoAlone)
{
    loop.addPump(1);
    loop.addPump(5).liftNozzle();
    loop.addPump(16);

    // The answer carries the state in its high half and the address in its low half: 0x75 is a
    // calling pump at address 5, 0x60 an idle one at address 0.
    EXPECT_EQ(send(Command::Status, 5), (Bytes{0x05, 0x75}));
    EXPECT_EQ(send(Command::Status, 16), (Bytes{0x00, 0x60}));  // pump 16 is address 0
    EXPECT_EQ(send(Command::Status, 7), (Bytes{0x07}));
    EXPECT_EQ(send(Command::SaleData, 7), (Bytes{0x47}));
    EXPECT_EQ(loop.exchange(Bytes{0x31, 0x65}), (Bytes{0x31, 0x65}));  // no commands
    // A pump records the commands sent to its own address, so pump 1 has none after all this
    // traffic and pump 5 has the single status request. The two bytes that are no commands leave
    // no record.
    EXPECT_EQ(loop.pump(1).commands().size(), 0u);
    EXPECT_EQ(loop.pump(5).commands(), (std::vector<Command>{Command::Status}));
}

TEST_F(LoopTest, LoopBCarriesPumps17To32OnTheSameAddresses)
{
    loop.addPump(17);
    loop.addPump(32);
    EXPECT_EQ(send(Command::Status, 17), (Bytes{0x01, 0x61}));
    EXPECT_EQ(send(Command::Status, 32), (Bytes{0x00, 0x60}));
    EXPECT_THROW(loop.addPump(1), std::invalid_argument);  // address 1 is pump 17's
    // Pumps are looked up by number, not by address: pump 1 is unknown although its address is in
    // use by pump 17.
    EXPECT_THROW(loop.pump(1), std::out_of_range);
    EXPECT_THROW(loop.pump(18), std::out_of_range);
    EXPECT_THROW(loop.addPump(33), std::out_of_range);
}

TEST_F(LoopTest, ADataBlockIsTakenOnlyWhenWholeAndSound)
{
    SimulatedPump& pump = loop.addPump(4, true);
    pump.setPrice(cents(1000));

    Bytes corrupted = *encodePriceBlock(cents(1234), true);
    corrupted[6] = 0xE5;  // a digit changed on the way: the check byte no longer fits
    // The download itself succeeds, since the pump was ready and the block came back as its echo.
    // The refusal shows in the unchanged price and the count of refused blocks.
    ASSERT_TRUE(download(4, corrupted));
    EXPECT_EQ(pump.price(), cents(1000));
    EXPECT_EQ(pump.refusedBlocks(), 1);

    // A command before the block is whole ends the block unused.
    const Bytes block = *encodePriceBlock(cents(1234), true);
    ASSERT_TRUE(decodeDataRequestAnswer(send(Command::DataRequest, 4), 4));
    loop.exchange(ByteView(block).first(5));
    EXPECT_EQ(*status(4), Status::Idle);
    // The rest of the block comes after the status request has ended it, so these bytes no longer
    // belong to any block. The whole interrupted block counts as one refusal, from 1 to 2.
    loop.exchange(ByteView(block).subspan(5));
    EXPECT_EQ(pump.price(), cents(1000));
    EXPECT_EQ(pump.refusedBlocks(), 2);

    // A fresh data request starts over, and the earlier refusals do not stand in its way.
    ASSERT_TRUE(download(4, block));
    EXPECT_EQ(pump.price(), cents(1234));
}

TEST_F(LoopTest, APumpTakesNoDataWhileADeliveryIsUnderWay)
{
    SimulatedPump& pump = loop.addPump(2, true);
    pump.setPrice(cents(1000));
    pump.liftNozzle();
    send(Command::Authorise, 2);
    // The three requests meet the pump in PPay, then in Disp after the delivery, then in Money
    // after the hang-up. The event at the end of each step sets up the next one.
    for (int step = 0; step < 3; ++step) {
        const auto ready = decodeDataRequestAnswer(send(Command::DataRequest, 2), 2);
        ASSERT_FALSE(ready) << step;
        EXPECT_EQ(ready.reason(), Reject::NotReady);
        if (step == 0) pump.deliver(1.0);
        if (step == 1) pump.hangUp();
    }
    // A sound block still changes nothing when no data request was accepted before it.
    loop.exchange(*encodePriceBlock(cents(2000), true));
    EXPECT_EQ(pump.price(), cents(1000));
}

TEST_F(LoopTest, ScriptedEventsThePumpCannotSeeFailLoudly)
{
    SimulatedPump& pump = loop.addPump(6, true);
    EXPECT_THROW(pump.deliver(1.0), std::logic_error);  // Idle
    EXPECT_THROW(pump.hangUp(), std::logic_error);
    EXPECT_THROW(pump.pressStop(), std::logic_error);
    EXPECT_THROW(pump.returnToIdle(), std::logic_error);
    pump.liftNozzle();
    EXPECT_THROW(pump.liftNozzle(), std::logic_error);
    EXPECT_THROW(pump.deliver(1.0), std::logic_error);  // calling, not authorised
    send(Command::Authorise, 6);
    // The pump is authorised by now, so this throw is about the amount of zero and not about the
    // state.
    EXPECT_THROW(pump.deliver(0.0), std::invalid_argument);
    // A price must be in whole hundredths and fit four digits, so the highest one a New pump could
    // take is 99.99.
    EXPECT_THROW(pump.setPrice(text::Currency::fromRaw(12345)), std::invalid_argument);  // 1.2345
    EXPECT_THROW(pump.setPrice(cents(10000)), std::invalid_argument);             // 100.00
    // The refused calls have left the state as it was.
    EXPECT_EQ(*status(6), Status::PPay);
}

}  // namespace
}  // namespace qem::testing::simulators::gilbarco
