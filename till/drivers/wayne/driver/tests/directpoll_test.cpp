// Wayne Dir and iGem pumps polled over the pty: the line, whole deliveries, failed polls,
// refused prices and pumps the line cannot address.

#include "till/drivers/wayne/driver/tests/wayneloopfixture.h"

#include "domain/pumpfile/pumpfile.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace qem::till::drivers::wayne {
namespace {

namespace k = domain::pumpfile::pumpkeys;

class DirectPollTest : public WayneLoopTest {
protected:
    // With AutoAuth on, a lifted nozzle is authorised by the next poll without further help, which
    // deliverAndHangUp depends on.
    void SetUp() override { writeTillSettings("[Protocol]\nAutoAuth=1\n"); }

    // Nozzle up, authorised, `litres` delivered, nozzle down: a poll after each but the last.
    void deliverAndHangUp(SimulatedPump& pump, int hose, double litres)
    {
        pump.liftNozzle(hose);
        poll(pump.number());
        // A failed ASSERT leaves just this helper, not the test that called it, so later
        // expectations may fail as well.
        ASSERT_TRUE(pump.authorised()) << tile(pump.number());
        pump.deliver(litres);
        poll(pump.number());
        ASSERT_EQ(tile(pump.number()), "Disp/Pump " + std::to_string(pump.number()));
        pump.hangUp();
    }
    // The same, and the poll that finds the delivery ended.
    void deliverThrough(SimulatedPump& pump, int hose, double litres)
    {
        deliverAndHangUp(pump, hose, litres);
        poll(pump.number());
    }
};

TEST_F(DirectPollTest, ThePortRunsAt9600BaudOddParityEightDataBitsAndOneStopBit)
{
    family.direct().Connect(LoopPort);
    ASSERT_TRUE(family.direct().portOpen());
    // termios2 carries the speed as a plain number in c_ospeed, which is why the baud rate can be
    // compared directly with 9600.
    termios2 line{};
    ASSERT_EQ(::ioctl(device.slaveDescriptor(), TCGETS2, &line), 0);
    EXPECT_EQ(line.c_ospeed, 9600u);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // A pseudo-terminal keeps the odd-parity bit but drops the parity enable bit.
    EXPECT_TRUE(line.c_cflag & PARODD);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
}

TEST_F(DirectPollTest, ADirDeliveryIsCapturedOnceFromTwoAgreeingStatusRepliesAndHandedOver)
{
    auto& pump = addPump(1, DirCode, money(12.34));
    poll(1);
    EXPECT_EQ(tile(1), "Price/") << "while the prices go out";
    EXPECT_EQ(pump.price(1), money(12.34)) << "prices go to an idle pump";
    EXPECT_FALSE(pumps[1].PumpPriceChange);
    // Status request, then the price request of hose 1: 1234 cents, low byte first.
    EXPECT_EQ(Bytes(clock.wire.begin(), clock.wire.begin() + 5), (Bytes{0x00, 0x00, 0x09, 0xF6, 0xFF}));
    // 1234 is 0x04D2, so D2 precedes 04, and each is followed by its complement: D2 with 2D, 04
    // with FB, each pair adding up to FF. The 0F, 01 and 00 before them are paired with F0, FE and
    // FF in the same way.
    EXPECT_EQ(Bytes(clock.wire.begin() + 5, clock.wire.end()),
              (Bytes{0x00, 0x00, 0x0F, 0xF0, 0x01, 0xFE, 0x00, 0xFF, 0xD2, 0x2D, 0x04, 0xFB, 0xFF}));

    deliverThrough(pump, 1, 10.0);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    domain::pumpfile::PumpFile file(1);
    EXPECT_EQ(file.read(k::Money), money(123.40));
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 10.0);
    EXPECT_EQ(file.read(k::PPL), money(12.34));
    EXPECT_TRUE(file.read(k::Step(1)));
    EXPECT_TRUE(file.read(k::IdleToSale));
    EXPECT_FALSE(file.contents().read(k::SaleOK, false)) << "the Direct road leaves SaleOK alone";

    // Until the posting resets the pump, later polls post without reading the pump again.
    const auto asked = pump.requests().size();
    poll(1);
    EXPECT_EQ(pump.requests().size(), asked + 1) << "the status request alone";
    // The sales double records the calls without resetting the pump, so the second poll adds two
    // more calls to the first two.
    EXPECT_EQ(sales.calls.size(), 4u);
    EXPECT_TRUE(errorLog.empty()) << errorLog.front();
}

TEST_F(DirectPollTest, TheLitresAreCutByTheCommaCode)
{
    struct Case {
        char comma;
        double litres;
    };
    // 12.34567 litres is 3494 counts, which the pump reports as 12.3462 litres.
    for (const Case test : {Case{'1', 12.346}, Case{'2', 12.34}}) {
        SCOPED_TRACE(test.comma);
        sales.calls.clear();
        const int number = test.comma == '1' ? 1 : 2;
        auto& pump = addPump(number, DirCode, money(10));
        pumps[number].PumpCommaLit = test.comma;
        poll(number);
        deliverThrough(pump, 1, 12.34567);
        EXPECT_DOUBLE_EQ(domain::pumpfile::PumpFile(number).read(k::Liter), test.litres);
    }
}

TEST_F(DirectPollTest, ASaleWhoseSecondReadFailsOrWhoseCommaCodeIsUnknownWaitsAndIsToldOnce)
{
    auto& pump = addPump(1, DirCode, money(10));
    poll(1);
    deliverAndHangUp(pump, 1, 5);
    // The second argument is the number of replies to spoil and the third the number let through
    // first.
    pump.failNext(Fault::Silent, 1, 1);  // the Money poll's reply comes; the sale check's is lost
    poll(1);
    EXPECT_TRUE(sales.calls.empty());
    poll(1);
    EXPECT_EQ(sales.calls.size(), 2u) << "captured once the pump answers again";

    auto& other = addPump(2, DirCode, money(10));
    pumps[2].PumpCommaLit = '7';
    poll(2);
    deliverThrough(other, 1, 5);
    poll(2);
    EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(k::Step(1)));
    // Two polls met the unknown code, the last of deliverThrough and the one above, yet one
    // message is expected.
    EXPECT_EQ(errorsWith("Pump 2 sale not captured"), 1);
}

TEST_F(DirectPollTest, AnIGemSaleIsTakenFromThePumpsOwnValuesReadTwice)
{
    // The four reads: money A, litres A, money B, litres B. A second read that disagrees with the
    // first keeps its value out, but money B above what litres B cost by more than 1.00 is
    // replaced by that cost.
    struct Case {
        const char* name;
        // Counts the sale reads alone, so 2 lets money A and litres A through and spoils money B;
        // -1 injects no fault.
        int soundReadsFirst;  // before the read that is wrong
        bool captured;
        double money;
    };
    // The sound values are 7.5 litres at 20.00, hence 150. A money B that is too high is replaced
    // from litres B, while litres that differ stop the capture.
    const Case cases[] = {
        {"both reads agree", -1, true, 150},
        {"money B too high", 2, true, 150},
        {"litres B differ", 3, false, 0},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        sales.calls.clear();
        auto& pump = addPump(++number, IGemCode, money(20));
        poll(number);
        deliverAndHangUp(pump, 1, 7.5);
        if (test.soundReadsFirst >= 0)
            pump.failNext(Fault::WrongValue, 1, 1 + test.soundReadsFirst);  // behind this poll's status
        poll(number);
        EXPECT_EQ(domain::pumpfile::PumpFile(number).read(k::Step(1)), test.captured);
        if (test.captured) {
            EXPECT_EQ(domain::pumpfile::PumpFile(number).read(k::Money), money(test.money));
            EXPECT_DOUBLE_EQ(domain::pumpfile::PumpFile(number).read(k::Liter), 7.5);
        }
    }
}

TEST_F(DirectPollTest, ADirSaleWaitsWhileTwoStatusRepliesGiveDifferentVolumes)
{
    auto& pump = addPump(1, DirCode, money(10));
    poll(1);
    deliverAndHangUp(pump, 1, 5);
    pump.failNext(Fault::WrongValue, 1, 1);  // the sale check's volume is one count more
    poll(1);
    EXPECT_TRUE(sales.calls.empty());
    // The sale is held back, not dropped: this poll reads two equal volumes and captures it.
    poll(1);
    EXPECT_EQ(sales.calls.size(), 2u);
}

TEST_F(DirectPollTest, FailedPollsShowErrorAtThe21stAndThe41stAndMarkThePricesForSending)
{
    addPump(1, DirCode, money(10));
    poll(1);
    ASSERT_FALSE(pumps[1].PumpPriceChange);
    auto& pump = loop.pump(1);
    pump.failNext(Fault::Silent, 41);
    std::vector<int> shownAt;
    for (int failed = 1; failed <= 41; ++failed) {
        // Erased before each poll so that a tile found afterwards was shown by that very poll.
        screen.statuses.erase(1);
        poll(1);
        if (screen.statuses.count(1))
            shownAt.push_back(failed);
    }
    // The second showing comes 20 failures after the first, and 41 silent replies are just enough
    // to reach it.
    EXPECT_EQ(shownAt, (std::vector<int>{21, 41}));
    EXPECT_EQ(errorsWith("Error Count Full Pump Num : 1"), 2);
    EXPECT_TRUE(pumps[1].PumpPriceChange);
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Error");
}

TEST_F(DirectPollTest, RepliesThatAreNotWhollySoundAreNoReplies)
{
    addPump(1, DirCode, money(10));
    poll(1);
    for (const Fault fault : {Fault::Short, Fault::OtherPump, Fault::CorruptValue}) {
        loop.pump(1).failNext(fault);
        // A sound reply would put the status back, so its absence is the sign of a failed poll.
        screen.statuses.erase(1);
        poll(1);
        EXPECT_FALSE(screen.statuses.count(1)) << "a spoilt reply is a failed poll";
    }
    // Three spoilt polls end at 4 because the count stands at 1 after the sound poll before them.
    EXPECT_EQ(pumps[1].PumpErrorCount, 4);
}

TEST_F(DirectPollTest, ACallIsHandledOnlyWithRoomOnTheStackAndOnAHoseThePumpHas)
{
    auto& pump = addPump(1, DirCode, money(10), 3);
    poll(1);
    // The simulated pump has three hoses but the till is told of one, so lifting hose 2 makes a
    // call the till must not authorise.
    pumps[1].PumpHoseCount = 1;
    pump.liftNozzle(2);
    poll(1);
    EXPECT_EQ(tile(1), "Call/Pump 1");
    EXPECT_FALSE(pump.authorised()) << "hose 2 of a one-hose pump";
    pump.hangUp();

    pumps[1].PumpHoseCount = 3;
    links.GetCurrentStack = [](int) { return 2; };
    pump.liftNozzle(3);
    poll(1);
    EXPECT_FALSE(pump.authorised()) << "the stack is full";
    // Covers both refusals so far, the absent hose and the full stack; neither may sound the call.
    EXPECT_TRUE(screen.sounds.empty());

    links.GetCurrentStack = [](int) { return 1; };
    // The nozzle is still up, so the same call is taken as soon as the stack has room for it.
    poll(1);
    ASSERT_TRUE(pump.authorised());
    EXPECT_EQ(pump.authorisedHose(), 3);
    // The authorise request of hose 3 carries 0x9A and 0x20.
    const auto& last = pump.requests().back();
    EXPECT_EQ(last.values.d1, 0x9A);
    EXPECT_EQ(last.values.d2, 0x20);
}

TEST_F(DirectPollTest, APresetAuthorisesOnceAndIsUsedUp)
{
    // Replaces the AutoAuth setting of SetUp, leaving the preset as the ground for authorising.
    writeTillSettings("");
    auto& pump = addPump(1, DirCode, money(10));
    poll(1);
    pumps[1].PumpPresetPending = true;
    pump.liftNozzle(1);
    poll(1);
    EXPECT_TRUE(pump.authorised());
    EXPECT_FALSE(pumps[1].PumpPresetPending);
    EXPECT_TRUE(family.direct().SendsPresets());
    EXPECT_TRUE(family.m70().SendsPresets());
}

TEST_F(DirectPollTest, PricesTheFieldCannotCarryAreRefusedAndTheOthersStillGo)
{
    // Hose 2 sells at 700.00: 70000 cents do not fit 16 bits.
    auto& pump = addPump(1, DirCode, money(10), 3);
    config.GradePrice[1][2] = money(700);
    poll(1);
    poll(1);
    EXPECT_EQ(pump.price(1), money(10));
    EXPECT_FALSE(pump.price(2));
    EXPECT_EQ(pump.price(3), money(12));
    EXPECT_TRUE(pumps[1].PumpPriceChange) << "pending until every hose has its price";
    // The refused price was met at both polls but is told once. A 16-bit field ends at 65535
    // cents, or 655.35.
    EXPECT_EQ(errorsWith("Pump 1 hose 2 price 700 not sent"), 1);

    // 12.345 is 1234.5 cents, no whole number, so it is refused as well. The changed price makes a
    // new message.
    config.GradePrice[1][2] = money(12.345);
    pumps[1].PumpPriceChange = true;
    poll(1);
    EXPECT_EQ(errorsWith("Pump 1 hose 2 price 12.345 not sent"), 1);

    config.GradePrice[1][2] = money(11);
    poll(1);
    EXPECT_EQ(pump.price(2), money(11));
    EXPECT_FALSE(pumps[1].PumpPriceChange);
}

TEST_F(DirectPollTest, Pump32IsNeverSentAsAnotherPumpAndIsToldOnce)
{
    addPump(31, DirCode, money(10));
    // Pump 32 has the settings of pump 31 but no simulated pump behind it; a request sent under a
    // wrong address would show up in pump 31's list or on the wire.
    pumps[32] = pumps[31];
    family.direct().Connect(LoopPort);
    for (int time = 0; time < 3; ++time) {
        const auto polled = family.direct().Poll(32);
        ASSERT_TRUE(polled.done());
    }
    EXPECT_TRUE(loop.pump(31).requests().empty());
    EXPECT_TRUE(clock.wire.empty());
    EXPECT_EQ(errorsWith("Pump 32 has no address on the Wayne line"), 1);
}

TEST_F(DirectPollTest, APortThatCannotOpenStaysClosedAndIsToldOnce)
{
    addPump(1, DirCode, money(10));
    // Port 9 stands for one that does not open; the second Connect repeats the failure to prove
    // that it is not reported again.
    family.direct().Connect(9);
    family.direct().Connect(9);
    EXPECT_FALSE(family.direct().portOpen());
    EXPECT_EQ(errorsWith("cannot be opened"), 1);
}

}  // namespace
}  // namespace qem::till::drivers::wayne
