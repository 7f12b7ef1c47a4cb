// The poll against the simulated pumps: the status scan, the call, the price downloads, the
// failed polls, and the end of a delivery as the posting gets it.

#include "till/drivers/agw/driver/tests/agwloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/log/salelog.h"
#include "till/drivers/agw/requests.h"

#include <algorithm>

namespace qem::till::drivers::agw {
namespace {

namespace k = domain::pumpfile::pumpkeys;
using Hoses = std::vector<int>;
using testing::simulators::agw::Fault;
using testing::simulators::agw::SimulatedPump;

class AgwPollTest : public AgwLoopTest {
protected:
    void SetUp() override
    {
        // With AutoAuth on, a lifted nozzle is authorised at the next poll unless a test replaces
        // this file, which it can still do after Connect.
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        loopOne.Connect(LoopPort);
        loopTwo.Connect(LoopPort);
        ASSERT_TRUE(loopOne.portOpen());
    }

    AgwSpdLoop& driverOf(int pump) { return pump > 16 ? static_cast<AgwSpdLoop&>(loopTwo) : loopOne; }
    // One poll; the frames that get no reply reach the pumps by the next pause, as on the line.
    void poll(int pump)
    {
        driverOf(pump).Poll(pump).result();
        clock.sleepFor(testing::simulators::agw::ServeThreshold);
    }
    // The pump's file as a delivery it was authorised for left it.
    static void authorisedDelivery(int pump, int hose)
    {
        // SaleOK false together with IdleToDisp true is the state in which onMoney takes a sale.
        // Hose says which hose to read; with 0 in both Hose and HoseRaised the till has to find it
        // by asking the pump.
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                 .set(k::SaleOK, false)
                                 .set(k::IdleToDisp, true)
                                 .set(k::Hose, hose)
                                 .set(k::HoseRaised, hose));
    }
    // A delivery the pump ended before the till saw it.
    void deliverAtThePump(SimulatedPump& pump, int hose, double litres)
    {
        // The steps follow the order of a real delivery, and the authorisation goes straight to
        // the simulator, so the driver knows nothing of the delivery until it polls.
        pump.liftNozzle(hose);
        loop.exchange(plainRequest(pump.number(), hose, Command::Authorise));
        pump.deliver(hose, litres);
        pump.hangUp(hose);
    }
    std::string tile(int pump) { return screen.statuses[pump]; }
    long requestsOf(int pump, Command command) { return static_cast<long>(hosesAsked(pump, command).size()); }

    TfrmAgwSpd loopOne{context, shared};
    TfrmAgwSpd17 loopTwo{context, shared};
};

TEST_F(AgwPollTest, TheScanStopsAtTheFirstHoseInUseAndTheCallIsHandledForThatHose)
{
    auto& pump = addPump(5, 4);
    pump.liftNozzle(3);
    poll(5);

    // Hose 4 is missing from the status requests because hose 3 already answered as in use.
    EXPECT_EQ(hosesAsked(5, Command::Status), (Hoses{1, 2, 3}));
    EXPECT_EQ(hosesAsked(5, Command::Authorise), (Hoses{3}));
    EXPECT_EQ(pump.hoseState(3), Status::Disp);
    EXPECT_EQ(domain::pumpfile::PumpFile(5).read(k::HoseRaised), 3);
    // addPump stored true and the default is true as well, so false can come only from handling
    // the call.
    EXPECT_FALSE(domain::pumpfile::PumpFile(5).read(k::SaleOK, true));
}

TEST_F(AgwPollTest, ADisabledHoseIsNeverAsked)
{
    auto& pump = addPump(5, 4);
    domain::pumpfile::PumpFile(5).write(k::DisableHose(2), true);
    deliverAtThePump(pump, 4, 5.0);
    // No hose is named in the file, so hose 4 has to come from the pump's answers, and the scan
    // has to reach it past the disabled hose 2.
    authorisedDelivery(5, 0);
    domain::pumpfile::PumpFile(5).apply(domain::pumpfile::PumpFileChanges().set(k::Hose, 0).set(k::HoseRaised, 0));
    poll(5);

    EXPECT_EQ(hosesAsked(5, Command::Status), (Hoses{1, 3, 4}));
    EXPECT_EQ(hosesAsked(5, Command::SaleData), (Hoses{4}));
}

TEST_F(AgwPollTest, AnIdleHoseWhoseAuthorisedSaleWasNeverReadIsHandledAsMoney)
{
    auto& pump = addPump(6, 2);
    deliverAtThePump(pump, 2, 10.0);
    loop.exchange(plainRequest(6, 2, Command::ClearHose));  // the pump forgot; its sale data stays
    // The file still says a sale is owed, which is what makes an idle hose count as one with
    // money. 10 litres at 9.85 give the 98.50 expected below.
    authorisedDelivery(6, 2);
    poll(6);

    EXPECT_EQ(hosesAsked(6, Command::SaleData), (Hoses{2}));
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(6)", "CommitSale(6)"}));
    EXPECT_EQ(domain::pumpfile::PumpFile(6).read(k::Money), money(98.50));
}

TEST_F(AgwPollTest, DuringTheFirstCycleACallIsNotAuthorisedAndThePumpGetsItsPrices)
{
    auto& pump = addPump(2, 1);
    pumps[2].PumpPriceChange = true;
    // The context holds a pointer to this flag, so setting it after the drivers were made still
    // reaches them.
    firstCycle = true;
    pump.liftNozzle(1);
    poll(2);

    EXPECT_EQ(requestsOf(2, Command::Authorise), 0);
    EXPECT_EQ(requestsOf(2, Command::Price), 3) << "twice as a pending download, once more for the first cycle";
    EXPECT_FALSE(pumps[2].PumpPriceChange);
    EXPECT_EQ(pump.hoseState(1), Status::Call);
}

TEST_F(AgwPollTest, APriceDownloadStaysPendingUntilEveryHoseTookItsPrice)
{
    addPump(3, 4);
    config.GradePrice[1][3] = money(100.00);  // hose 3's grade: more than four digits carry
    pumps[3].PumpPriceChange = true;
    poll(3);
    poll(3);

    // Two polls of two rounds each, and three hoses a round, make twelve requests. The refused
    // hose 3 does not keep hose 4 from its price.
    EXPECT_EQ(hosesAsked(3, Command::Price), (Hoses{1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4}));
    EXPECT_TRUE(pumps[3].PumpPriceChange);
    EXPECT_EQ(errorsWith("hose 3 price 100 not sent"), 1) << "once, however often it is tried";
    EXPECT_FALSE(screen.messages.empty());

    // 99.99 is the highest price four digits carry, so hose 3 can now be sent its price and the
    // download ends.
    config.GradePrice[1][3] = money(99.99);
    poll(3);
    EXPECT_FALSE(pumps[3].PumpPriceChange);
    EXPECT_EQ(loop.pump(3).price(3), money(99.99));
}

TEST_F(AgwPollTest, TheTwentySecondFailedPollInARowMarksThePumpStandAloneOrDamaged)
{
    auto& pump = addPump(1, 1);
    poll(1);
    ASSERT_EQ(tile(1), "Idle/");
    // Cleared here so that the true at the end can come only from the failures: a pump given up is
    // due its prices again when it returns.
    pumps[1].PumpPriceChange = false;
    pump.failNext(Command::Status, Fault::Silent, 42);

    for (int failed = 1; failed <= 42; ++failed) {
        poll(1);
        // Polls 1 to 21 log nothing, 22 to 41 have logged once, and 42 logs again, 20 failures
        // after the first time.
        const long expected = failed >= 42 ? 2 : failed >= 22 ? 1 : 0;
        ASSERT_EQ(errorsWith("Pump 1 Set to Standalone or Damaged"), expected) << "poll " << failed;
        if (failed == 21) {
            EXPECT_EQ(tile(1), "Idle/") << "the tile keeps its last word until then";
        }
    }
    EXPECT_EQ(tile(1), "Error/");
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Error");
    EXPECT_TRUE(pumps[1].PumpPriceChange);
}

TEST_F(AgwPollTest, ADisabledPumpIsNeitherAddressedNorCountedAsFailing)
{
    auto& pump = addPump(1, 1);
    domain::pumpfile::PumpFile(1).write(k::Disabled, true);
    // Thirty polls are more than the 22 failures that mark a silent pump, so a disabled pump
    // counted as failing would show up in the log.
    for (int time = 0; time < 30; ++time)
        poll(1);

    EXPECT_TRUE(pump.requests().empty());
    EXPECT_EQ(errorsWith("Set to Standalone or Damaged"), 0);
    EXPECT_EQ(tile(1), "Disabled/");
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Disabled");
}

TEST_F(AgwPollTest, AStandAlonePumpIsTracedAndGetsItsPricesOnceItAnswersUnderControl)
{
    auto& pump = addPump(4, 2);
    pump.setStandAlone(true);
    poll(4);
    EXPECT_EQ(tile(4), "Alone/");
    // The download is held back, not dropped: a stand-alone pump is sent no price, and the pending
    // flag carries it to the first poll under control.
    EXPECT_TRUE(pumps[4].PumpPriceChange);
    EXPECT_EQ(requestsOf(4, Command::Price), 0);

    pump.setStandAlone(false);
    poll(4);
    // Two hoses, each sent its price twice in the one poll.
    EXPECT_EQ(hosesAsked(4, Command::Price), (Hoses{1, 2, 1, 2}));
    EXPECT_FALSE(pumps[4].PumpPriceChange);
}

// One call under one set of rules. settings is the whole till settings file; authorisations and
// presets are the requests expected over both polls together.
struct CallCase {
    const char* name;
    const char* settings;
    bool tagEnabled;
    bool manualRequest;
    bool presetPending;
    bool stackFull;
    int authorisations;
    int presets;
};

class AgwCallTest : public AgwPollTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(AgwCallTest, ACallIsAuthorisedOnceWhenTheRulesAndTheStackAllow)
{
    const CallCase& c = GetParam();
    writeTillSettings(c.settings);
    auto& pump = addPump(7, 1);
    pumps[7].PumpTagEnable = c.tagEnabled;
    pumps[7].PumpManualAuth = c.manualRequest;
    pumps[7].PumpPresetPending = c.presetPending;
    pumps[7].PumpPreset[4] = 150.00;
    // The tag link refuses whenever it is asked, so a pump with tagging on gets no authorisation
    // from it.
    links.ReadPumpTag = [](int) -> forecourt::pacing::Task<bool> { co_return false; };
    // A stack counts as full when it has reached SaleStackLimit, not when it is past it.
    links.GetCurrentStack = [&](int) { return c.stackFull ? settings.SaleStackLimit : 0; };
    pump.liftNozzle(1);
    poll(7);
    poll(7);  // still calling unless authorised

    EXPECT_EQ(requestsOf(7, Command::Authorise), c.authorisations);
    EXPECT_EQ(requestsOf(7, Command::Preset), c.presets);
    // Authorising stores SaleOK false, so it stays true in the rows that expect no authorisation.
    EXPECT_EQ(domain::pumpfile::PumpFile(7).read(k::SaleOK, true), c.authorisations == 0);
    // The pending flag falls when the preset is sent and not before: PresetNotSentWithTagging
    // expects it still set after both polls, PresetAuthorises expects it cleared.
    EXPECT_EQ(pumps[7].PumpPresetPending, c.presetPending && c.presets == 0);
    if (c.presets > 0) {
        EXPECT_EQ(pump.preset(), money(150.00)) << "the prepaid money";
    }
}

// PresetAuthorises has AutoAuth off, so the prepaid money alone lets the call through; TagRefused
// has it on, yet the refused tag decides.
INSTANTIATE_TEST_SUITE_P(
    Calls, AgwCallTest,
    ::testing::Values(CallCase{"AutoAuth", "[Protocol]\nAutoAuth=1\n", false, false, false, false, 1, 0},
                      CallCase{"StackFull", "[Protocol]\nAutoAuth=1\n", false, false, false, true, 0, 0},
                      CallCase{"NoAutoAuth", "[Protocol]\nAutoAuth=0\n", false, false, false, false, 0, 0},
                      CallCase{"ManualOnce", "[Protocol]\nAuthorise=1\n", false, true, false, false, 1, 0},
                      CallCase{"PresetAuthorises", "[Protocol]\nAutoAuth=0\n", false, false, true, false, 1, 1},
                      CallCase{"PresetNotSentWithTagging", "[Protocol]\nAutoAuth=1\n", true, false, true, false, 0, 0},
                      CallCase{"TagRefused", "[Protocol]\nAutoAuth=1\n", true, false, false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgwPollTest, AMultiHosePumpOfTaggingTypeAgwReadsTheTagAtThePump)
{
    // AutoAuth is off, so the one authorisation below can come only from the accepted tag.
    writeTillSettings("[Protocol]\nAutoAuth=0\n[Tagging]\nType=AGWSPD\n");
    auto& pump = addPump(8, 2);
    pumps[8].PumpTagEnable = true;
    std::vector<std::string> identified;
    links.AssignPumpTag = [&](int, const std::string& tag) {
        identified.push_back(tag);
        return tag == "931";
    };
    pump.liftNozzle(2);
    // The two parts reach AssignPumpTag joined as decimal text: 9 and 31 become 931.
    pump.presentTag({9, 31});
    poll(8);

    EXPECT_EQ(identified, std::vector<std::string>{"931"});
    EXPECT_EQ(hosesAsked(8, Command::Authorise), (Hoses{2}));
}

TEST_F(AgwPollTest, AStaleMultiHoseSaleIsLoggedAndClearedButNotPosted)
{
    auto& pump = addPump(9, 4);
    deliverAtThePump(pump, 3, 4.0);
    // addPump left SaleOK true and nothing set IdleToDisp, so onMoney sees an unexpected sale on a
    // multi-hose pump and goes to clearStaleSales.
    poll(9);

    EXPECT_EQ(hosesAsked(9, Command::SaleData), (Hoses{4, 3, 2, 1}));
    EXPECT_EQ(hosesAsked(9, Command::ClearHose), (Hoses{4, 3, 2, 1}));
    EXPECT_TRUE(sales.calls.empty());
    // 4 litres at 9.85 make the 39.40.
    EXPECT_EQ(errorsWith("Pump 9 Hose 3 stale sale cleared - Money : 39.40  Liter : 4.00  PPL : 9.85"), 1);
    EXPECT_EQ(errorsWith("stale sale"), 1) << "hoses that held nothing are cleared without a word";
    EXPECT_NE(station.readFile(log::SaleLog::TillPath).find("Stale sale cleared, hose 3"), std::string::npos);
    EXPECT_EQ(pump.hoseState(3), Status::Idle);
    EXPECT_TRUE(domain::pumpfile::PumpFile(9).read(k::SaleOK));
}

struct DeliveryCase {
    const char* name;
    int pump;
    int hoses;
    int hose;
};

class AgwDeliveryTest : public AgwPollTest, public ::testing::WithParamInterface<DeliveryCase> {};

// Three polls carry the delivery: the first authorises the call, the second sees the hose
// dispensing, the third takes the sale, 20 litres at 9.85 or 197.00.
TEST_P(AgwDeliveryTest, ADeliveryIsStoredWithStepOneThenPostedThenItsHoseCleared)
{
    const DeliveryCase& c = GetParam();
    auto& pump = addPump(c.pump, c.hoses);
    pump.liftNozzle(c.hose);
    poll(c.pump);
    ASSERT_EQ(pump.hoseState(c.hose), Status::Disp);
    pump.deliver(c.hose, 20.0);
    poll(c.pump);
    EXPECT_EQ(tile(c.pump), "Disp/Pump " + std::to_string(c.pump));
    EXPECT_TRUE(domain::pumpfile::PumpFile(c.pump).read(k::IdleToDisp));

    pump.hangUp(c.hose);
    poll(c.pump);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(" + std::to_string(c.pump) + ")",
                                                       "CommitSale(" + std::to_string(c.pump) + ")"}));
    const domain::pumpfile::PumpFileContents file = domain::pumpfile::PumpFile(c.pump).contents();
    EXPECT_EQ(file.read(k::Money), money(197.00));
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 20.0);
    EXPECT_EQ(file.read(k::PPL), money(9.85));
    EXPECT_TRUE(file.read(k::Step(1)));
    // The sale was stored with its hose in HoseToClear; 0 says clearPendingHose has since reset
    // that hose, so it is not due again.
    EXPECT_EQ(file.read(k::HoseToClear), 0);
    EXPECT_EQ(hosesAsked(c.pump, Command::ClearHose), (Hoses{c.hose}));
    EXPECT_EQ(pump.hoseState(c.hose), Status::Idle);
    EXPECT_TRUE(errorLog.empty());
}

INSTANTIATE_TEST_SUITE_P(Pumps, AgwDeliveryTest,
                         ::testing::Values(DeliveryCase{"SingleHoseLoopOne", 1, 1, 1},
                                           DeliveryCase{"MultiHoseLoopOne", 12, 4, 2},
                                           DeliveryCase{"SingleHoseLoopTwo", 17, 1, 1},
                                           DeliveryCase{"MultiHoseLoopTwo", 32, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SaleFaultCase {
    const char* name;
    int pump;
    int hoses;
    Fault fault;
    bool errorCode99;
};

class AgwSaleFaultTest : public AgwPollTest, public ::testing::WithParamInterface<SaleFaultCase> {};

TEST_P(AgwSaleFaultTest, AFaultySaleIsNotStoredAndIsReadAgainAtTheNextPoll)
{
    const SaleFaultCase& c = GetParam();
    auto& pump = addPump(c.pump, c.hoses);
    deliverAtThePump(pump, 1, 10.0);
    authorisedDelivery(c.pump, 1);
    // The fault spoils the first poll's reply and leaves the sale itself in the pump, so the
    // second poll can read it whole.
    pump.failNext(Command::SaleData, c.fault);
    poll(c.pump);

    EXPECT_FALSE(domain::pumpfile::PumpFile(c.pump).read(k::Step(1)));
    EXPECT_TRUE(sales.calls.empty());
    // No sale was stored, so HoseToClear was not set and clearPendingHose had no hose to reset.
    // Clearing here would lose the delivery.
    EXPECT_TRUE(hosesAsked(c.pump, Command::ClearHose).empty()) << "the pump keeps the sale";
    const std::string pumpText = std::to_string(c.pump);
    if (c.errorCode99) {
        EXPECT_EQ(errorCodes, std::vector<std::string>{pumpText + ":99"});
    }

    poll(c.pump);
    EXPECT_TRUE(domain::pumpfile::PumpFile(c.pump).read(k::Step(1)));
    EXPECT_EQ(domain::pumpfile::PumpFile(c.pump).read(k::Money), money(98.50));
    if (c.errorCode99) {
        // Code 0 takes the 99 off again once the sale reads correctly.
        EXPECT_EQ(errorCodes.back(), pumpText + ":0");
    }
    EXPECT_EQ(hosesAsked(c.pump, Command::ClearHose), (Hoses{1}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AgwSaleFaultTest,
    ::testing::Values(SaleFaultCase{"BadChecksumLoopOneSingle", 1, 1, Fault::BadChecksum, true},
                      SaleFaultCase{"BadChecksumLoopTwoSingle", 17, 1, Fault::BadChecksum, true},
                      SaleFaultCase{"BadChecksumMultiHose", 3, 2, Fault::BadChecksum, true},
                      SaleFaultCase{"ShortReply", 1, 1, Fault::Short, false},
                      SaleFaultCase{"NonDecimalDigit", 3, 2, Fault::NotDecimal, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgwPollTest, WithTheChecksumSwitchedOffABadChecksumIsTaken)
{
    // shared is the object both drivers were given, so the change holds from the next sale reply
    // they read.
    shared.settings.AgwSaleCrcEnabled = false;
    auto& pump = addPump(1, 1);
    deliverAtThePump(pump, 1, 10.0);
    authorisedDelivery(1, 1);
    pump.failNext(Command::SaleData, Fault::BadChecksum);
    poll(1);
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::Step(1)));
    EXPECT_TRUE(errorCodes.empty());
}

TEST_F(AgwPollTest, AnAuthorisedHoseHungUpWithoutFuelResetsThePumpWithoutASale)
{
    auto& pump = addPump(2, 1);
    pump.liftNozzle(1);
    poll(2);
    pump.hangUp(1);
    poll(2);

    // The sale reply shows no volume and no money, so takeFinishedSale resets the hose and then
    // the pump with No Sale; nothing is handed to the posting or committed.
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"Reset(2,No Sale)"}));
    EXPECT_EQ(pump.hoseState(1), Status::Idle);
    EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(k::Step(1)));
}

}  // namespace
}  // namespace qem::till::drivers::agw
