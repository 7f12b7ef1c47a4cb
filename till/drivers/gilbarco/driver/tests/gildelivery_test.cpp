// A whole delivery on the loop, and pumps that do not answer as they should.

#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"

namespace qem::till::drivers::gilbarco {
namespace {

using namespace std::chrono_literals;
using Commands = std::vector<Command>;
namespace k = domain::pumpfile::pumpkeys;

// A lifted nozzle alone is enough to get a pump authorised here, because SetUp switches AutoAuth
// on and opens the loop. Each test adds its own pumps and moves the driver on by calling Poll, so
// what happens between two polls is decided by the test.
class GilDeliveryTest : public GilLoopTest {
protected:
    void SetUp() override
    {
        // The driver looks at this setting again after Connect: a later test rewrites the file
        // between two polls and expects the second one to obey it.
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        driver.Connect(LoopPort);
        ASSERT_TRUE(driver.portOpen());
    }

    // The tile text is a status, a slash and a detail that may be empty, such as "Idle/" or
    // "Disp/Pump 1".
    std::string tile(int pump) { return screen.statuses[pump]; }

    // Declared in the derived class so that it is built after, and destroyed before, the context
    // and shared loop state it works on.
    TfrmGilProt driver{context, gilbarco};
};

TEST_F(GilDeliveryTest, ANozzleLiftBecomesAnAuthorisedDeliveryWhoseSaleIsHandedOverOnce)
{
    auto& pump = addPump(1, money(12.34));
    // The two totals agree with the price: 5000.0 litres at 12.34 make 61700.00.
    pump.setTotalisers(5000.0, money(61700.00));

    driver.Poll(1);
    EXPECT_EQ(tile(1), "Idle/");
    EXPECT_EQ(screen.debugLines, std::vector<std::string>{"1 > 2"}) << "the echo and the status byte wait";

    pump.liftNozzle();
    driver.Poll(1);
    // The call-time totaliser first, then three authorisations.
    EXPECT_EQ(pump.commands(), (Commands{Command::Status, Command::Status, Command::Totals, Command::Authorise,
                                         Command::Authorise, Command::Authorise}));
    EXPECT_EQ(pump.status(), Status::PPay);
    // The authorisation leaves its trace in the pump file: IdleToDisp marks a delivery under way,
    // and SaleOK, which addPump had set to true, is now false. TotesHose1 holds the money total of
    // 61700.00, not the 5000 litres.
    domain::pumpfile::PumpFile file(1);
    EXPECT_TRUE(file.read(k::IdleToDisp));
    EXPECT_FALSE(file.read(k::SaleOK, true));
    EXPECT_EQ(file.read(k::Hose), 1);
    EXPECT_DOUBLE_EQ(file.read(k::TotesHose1), 61700.00);
    EXPECT_EQ(screen.sounds, (std::vector<int>{2, 2}));

    pump.deliver(10.0);
    driver.Poll(1);
    EXPECT_EQ(tile(1), "Disp/Pump 1");

    // After the hang-up the driver reads the totaliser again. It has moved on by 10 x 12.34 =
    // 123.40 from the total kept at the call, so there is a sale to ask for.
    pump.hangUp();
    driver.Poll(1);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    EXPECT_EQ(file.read(k::Money), money(123.40));
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 10.0);
    EXPECT_EQ(file.read(k::PPL), money(12.34));
    // The finished read is noted twice, in the pump file and in memory. The copy in the file is
    // what a restarted till goes by.
    EXPECT_TRUE(file.read(k::Step(1)));
    EXPECT_TRUE(pumps[1].SaleStepDone[1]);

    // Until the posting resets the pump, later polls post without asking the pump again.
    driver.Poll(1);
    const auto& sent = pump.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::SaleData), 1);
    // Two calls from each of the two polls. The recording sales object does not reset the pump, so
    // the second poll hands the same sale over again.
    EXPECT_EQ(sales.calls.size(), 4u);
    EXPECT_TRUE(errorLog.empty());
    // Status; status, totals, three authorisations; status; status, totals, sale; status.
    EXPECT_EQ(clock.wire, (Bytes{0x01, 0x01, 0x51, 0x11, 0x11, 0x11, 0x01, 0x01, 0x51, 0x41, 0x01}));
}

// Step(1) in the pump file is what carries the sale over the restart. The new driver finds the
// pump Idle and the in-memory states blank, yet posts from the file and leaves the count of
// SaleData commands at the one sent before.
TEST_F(GilDeliveryTest, ATillRestartedAfterTheSaleWasReadPostsItWithoutAskingThePumpAgain)
{
    auto& pump = addPump(1, money(12.34));
    pump.liftNozzle();
    driver.Poll(1);
    pump.deliver(2.0);
    pump.hangUp();
    driver.Poll(1);
    ASSERT_TRUE(domain::pumpfile::PumpFile(1).read(k::Step(1)));

    // The restart: memory is empty again, the pump file keeps the delivery.
    pumps = forecourt::PumpStates{};
    sales.calls.clear();
    TfrmGilProt restarted{context, gilbarco};
    restarted.Connect(LoopPort);
    pump.returnToIdle();
    restarted.Poll(1);

    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    const auto& sent = pump.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::SaleData), 1);
    // 2.0 litres at 12.34, as stored before the restart.
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Money), money(24.68));
}

// The total read after the hang-up equals the one kept at the call, so no fuel was given. The
// driver then calls Reset instead of reading a sale, and Step(1) stays false so that nothing is
// left to post.
TEST_F(GilDeliveryTest, AnUnchangedTotaliserResetsThePumpWithoutASale)
{
    auto& pump = addPump(1, money(12.34));
    pump.liftNozzle();
    driver.Poll(1);
    pump.hangUp();  // back to Idle without delivering: the Idle poll with a hose set counts as Money
    driver.Poll(1);

    EXPECT_EQ(sales.calls, (std::vector<std::string>{"Reset(1,)"}));
    EXPECT_EQ(errorsWith("Reset INI on Equel Totes Pump : 1"), 1);
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::Step(1)));
}

TEST_F(GilDeliveryTest, ACallingPumpIsNotAuthorisedWhileItsStackIsFullOrWithoutAutoAuth)
{
    auto& pump = addPump(1, money(12.34));
    pump.liftNozzle();
    // A count equal to the limit already blocks the pump; it need not be above it.
    pumps[1].PumpStackCount = static_cast<std::int16_t>(settings.SaleStackLimit);
    driver.Poll(1);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));  // not even asked for its totals

    // With room on the stack again, the AutoAuth setting is the one thing left that can hold the
    // pump back.
    pumps[1].PumpStackCount = 0;
    writeTillSettings("[Protocol]\nAutoAuth=0\n");
    driver.Poll(1);
    EXPECT_EQ(pump.status(), Status::Call);
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp));
}

// A silent pump is asked once a poll. Were it asked more often, the fifteen faults would run out
// before the fifteenth poll and its tile would turn Idle too early.
TEST_F(GilDeliveryTest, ASilentPumpCountsErrorsWhileTheLoopGoesOnWithTheOthers)
{
    auto& silent = addPump(1, money(12.34));
    addPump(2, money(12.34));
    driver.Poll(1);  // a good answer sets the count to 1
    silent.failNext(Command::Status, testing::simulators::gilbarco::Fault::Silent, 15);

    for (int poll = 1; poll <= 15; ++poll) {
        driver.Poll(1);
        EXPECT_EQ(tile(1), "Error/");
        // The log is not cleared between polls, so this also proves that the message is written
        // once, at the fifteenth failure, and not at each one. The text must match to the letter,
        // double space included.
        EXPECT_EQ(errorsWith("Small  Error"), poll == 15 ? 1 : 0) << "poll " << poll;
        driver.Poll(2);
        EXPECT_EQ(tile(2), "Idle/");
    }
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Idle");  // the file keeps the last word the pump gave

    driver.Poll(1);
    EXPECT_EQ(tile(1), "Idle/");
    // One good answer puts the count back to 1, however many failures came before it.
    EXPECT_EQ(pumps[1].PumpErrorCount, 1);
}

TEST_F(GilDeliveryTest, TheTwoHundredAndFirstErrorMarksThePumpAndQueuesItsPrice)
{
    auto& pump = addPump(1, money(12.34));
    driver.Poll(1);
    // Set by hand to reach the limit without two hundred failing polls.
    pumps[1].PumpErrorCount = 201;
    pump.failNext(Command::Status, testing::simulators::gilbarco::Fault::WrongAddress);
    driver.Poll(1);
    // Here the file does change to Error, unlike after the fifteen silent polls above, where it
    // kept Idle.
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Error");
    EXPECT_EQ(errorsWith("Pump 1 Set to Standalone or Damaged"), 1);
    // The queued change sends the price again once the pump answers, and the count starts over at
    // 2 instead of growing to 202.
    EXPECT_TRUE(pumps[1].PumpPriceChange);
    EXPECT_EQ(pumps[1].PumpErrorCount, 2);
}

TEST_F(GilDeliveryTest, AnUnknownStatusCodeIsAskedTwiceMoreWithoutCountingAnError)
{
    auto& pump = addPump(1, money(12.34));
    // Three faults cover the first question and both repeats, so the poll ends without a known
    // status. Each repeat comes after a pause of 30 ms, which gives two pauses for three
    // questions.
    pump.failNext(Command::Status, testing::simulators::gilbarco::Fault::UnknownCode, 3);
    driver.Poll(1);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status, Command::Status, Command::Status}));
    EXPECT_EQ(pausesOf(30ms), 2);
    EXPECT_EQ(tile(1), "Error/");
    // Neither a good answer, which would make it 1, nor an error has touched the count.
    EXPECT_EQ(pumps[1].PumpErrorCount, 0);
}

TEST_F(GilDeliveryTest, ADisabledPumpIsNotSentAByte)
{
    auto& pump = addPump(1, money(12.34));
    domain::pumpfile::PumpFile(1).write(k::Disabled, true);
    driver.Poll(1);
    EXPECT_TRUE(pump.commands().empty());
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Disabled");
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::PumpType),
              200);  // the pre-pay window reads the dispenser code all the same
}

TEST_F(GilDeliveryTest, NothingIsSentWhilePollingIsStopped)
{
    auto& pump = addPump(1, money(12.34));
    polling.setStopPolling(true);
    driver.Poll(1);
    EXPECT_TRUE(pump.commands().empty());
}

TEST_F(GilDeliveryTest, LoopBAddressesPump32WithNibbleZero)
{
    TfrmGilProtB loopB{context, gilbarco};
    // Both drivers use COM2 here, so loop A gives the port up before loop B opens it.
    driver.ClosePort();
    loopB.Connect(LoopPort);
    // The address has only four bits: 32 leaves 0 when divided by 16, just as pump 16 does on loop
    // A.
    auto& pump = addPump(32, money(12.34));
    loopB.Poll(32);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));
    EXPECT_EQ(screen.statuses[32], "Idle/");
}

TEST_F(GilDeliveryTest, TheFamilyPollsBothLoopsAndOnlyLoopALendsItsPort)
{
    driver.ClosePort();
    EXPECT_FALSE(driver.portOpen());

    forecourt::driverkit::DriverRegistry registry;
    registerGilbarcoDrivers(registry);
    ASSERT_EQ(registry.families().size(), 1u);
    const auto family = registry.families().front()(context);
    const auto loopA = family->polling(LoopACode);
    const auto loopB = family->polling(LoopBCode);
    ASSERT_TRUE(loopA && loopB);
    EXPECT_NE(dynamic_cast<TfrmGilProt*>(loopA->driver), nullptr);
    EXPECT_NE(dynamic_cast<TfrmGilProtB*>(loopB->driver), nullptr);
    EXPECT_TRUE(loopA->connectBeforePoll && loopB->connectBeforePoll);
    EXPECT_FALSE(family->polling(1)) << "a Tokheim code is another family's";

    // Loop B keeps its port open through ClosePort, whereas the loop A driver above was closed by
    // the same call.
    loopB->driver->Connect(LoopPort);
    loopB->driver->ClosePort();
    EXPECT_TRUE(loopB->driver->portOpen());
}

// The rows run against one family object and its state carries over from row to row. The row that
// opens loop A therefore comes last; any row after it would find the port already open.
TEST_F(GilDeliveryTest, TheFamilyOpensItsInterfaceKindsAndSetsALoopRateOnlyToALoopRate)
{
    driver.ClosePort();
    GilbarcoFamily family(context);
    struct Opening {
        forecourt::driverkit::InterfaceOpening opening;
        bool handled;
        // Whether loop A's port is open after the call, which differs from being handled:
        // "Gilbarco" at 9600 is accepted but leaves the port shut.
        bool loopAOpen;
    };
    const std::vector<Opening> openings{
        {{"Gilbarco/AGW - SPD/MPD", LoopPort, 2, 0}, false, false},  // selector 2 is the AGW loop's
        {{"AGW - SPD/MPD", LoopPort, 0, 0}, false, false},
        {{"Gilbarco", LoopPort, 0, 9600}, true, false},
        {{"Gilbarco-Single Loop", LoopPort, 0, 0}, true, true},
    };
    for (const auto& [opening, handled, loopAOpen] : openings) {
        SCOPED_TRACE(std::string(opening.kind));
        EXPECT_EQ(family.openInterface(opening), handled);
        EXPECT_EQ(family.loopA().portOpen(), loopAOpen);
    }
    EXPECT_EQ(family.loopA().lineBaud(), DriverBaud) << "9600 is no loop rate";
    // Closed again so that the open port checked below is the work of the next call, with selector
    // 1 in place of 2.
    family.loopA().ClosePort();
    EXPECT_TRUE(family.openInterface({"Gilbarco/AGW - SPD/MPD", LoopPort, 1, 0}));
    EXPECT_TRUE(family.loopA().portOpen());

    for (const int rate : {5487, 5587, 5687, 5787}) {
        EXPECT_TRUE(family.openInterface({"GilbarcoB", LoopPort, 0, rate}));
        EXPECT_EQ(family.loopB().lineBaud(), loopBaud(rate));
    }
    // Guards the loop above, which would also pass if loopBaud gave the same value for each rate.
    EXPECT_NE(loopBaud(5487), loopBaud(5787));
}

TEST_F(GilDeliveryTest, APortThatCannotOpenIsReportedAndThePumpShowsError)
{
    TfrmGilProtB unconnected{context, gilbarco};
    // Port numbers count from zero, as LoopPort 1 is COM2, so 9 asks for COM10.
    unconnected.Connect(9);  // beyond COM8
    EXPECT_EQ(errorsWith("Code - 201 - Comms Problem"), 1);
    addPump(17, money(12.34));
    unconnected.Poll(17);
    EXPECT_EQ(screen.statuses[17], "Error/");
}

TEST_F(GilDeliveryTest, TheFamilyReadsItsOwnSettingsWithTheirDefaults)
{
    // SetUp wrote a [Protocol] section only, so these three values come from the defaults.
    const GilbarcoSettings defaults = readGilbarcoSettings();
    EXPECT_EQ(defaults.WaitLoops1, 120);
    EXPECT_EQ(defaults.WaitLoops2, 200);
    EXPECT_FALSE(defaults.DebugGilTok);
    // sleep1 feeds WaitLoops1, Sleep2 feeds WaitLoops2 and GilTok feeds DebugGilTok. A bad value
    // spoils its own entry only: the 75 beside it is still taken.
    writeTillSettings("[debug]\nsleep1=75\nSleep2=fast\nGilTok=1\n");
    const GilbarcoSettings read = readGilbarcoSettings();
    EXPECT_EQ(read.WaitLoops1, 75);
    EXPECT_EQ(read.WaitLoops2, 200) << "a malformed number keeps the default";
    EXPECT_TRUE(read.DebugGilTok);
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
