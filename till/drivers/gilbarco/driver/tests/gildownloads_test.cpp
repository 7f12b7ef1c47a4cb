// Price downloads and money presets: what reaches the pump, and what is refused.

#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "domain/pumpfile/pumpfile.h"

#include <map>

namespace qem::till::drivers::gilbarco {
namespace {

using namespace std::chrono_literals;
using Commands = std::vector<Command>;
namespace k = domain::pumpfile::pumpkeys;

// SetUp writes no till settings, unlike the delivery tests, so AutoAuth is written only by the
// test that needs it. Where a pump is authorised without it, the preset did it.
class GilDownloadTest : public GilLoopTest {
protected:
    void SetUp() override
    {
        driver.Connect(LoopPort);
        ASSERT_TRUE(driver.portOpen());
    }

    // Leaves a preset as a request in memory, which the next poll acts on. The driver clears the
    // pending flag once the pump has taken the amount or the amount is refused, and keeps it when
    // the pump did not take the block.
    void presetMoney(int pump, double amount)
    {
        pumps[pump].PumpPreset[4] = amount;
        pumps[pump].PumpPresetPending = true;
    }

    TfrmGilProt driver{context, gilbarco};
};

TEST_F(GilDownloadTest, APendingPriceReachesAnIdlePumpTwiceAndIsCleared)
{
    for (const bool newFormat : {true, false}) {
        SCOPED_TRACE(newFormat ? "New format" : "old format");
        const int number = newFormat ? 1 : 2;
        auto& pump = addPump(number, money(1.00), newFormat);
        // Must follow addPump, which sets the same grade price to 1.00. The old format gets 1.99
        // because its block carries no price above 9.99.
        config.GradePrice[1][1] = money(newFormat ? 9.99 : 1.99);
        pumps[number].PumpPriceChange = true;

        driver.Poll(number);
        EXPECT_EQ(pump.price(), config.GradePrice[1][1]);
        EXPECT_EQ(pump.commands(), (Commands{Command::Status, Command::DataRequest, Command::DataRequest}));
        // The simulated pump judges each block itself, so zero shows that both copies arrived
        // whole and in the format it expects.
        EXPECT_EQ(pump.refusedBlocks(), 0);
        EXPECT_FALSE(pumps[number].PumpPriceChange);
        EXPECT_EQ(screen.statuses[number], "Price/");
    }
    // Thirteen bytes a block, each but the last followed by 70 ms; 150 ms between the two.
    EXPECT_EQ(pausesOf(70ms), 4 * 12);
    EXPECT_EQ(pausesOf(150ms), 2);
}

// Both requests are served in one poll, the price before the preset. The price block goes out
// twice, each time after its own data request, and the preset block once.
TEST_F(GilDownloadTest, PriceAndPresetBlocksTravelByteForByteToPump16)
{
    auto& pump = addPump(16, money(1.00));
    config.GradePrice[1][1] = money(9.99);
    pumps[16].PumpPriceChange = true;
    presetMoney(16, 150.00);

    driver.Poll(16);
    const Bytes price{0xFF, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7, 0xE9, 0xE9, 0xE9, 0xE0, 0xFB, 0xE5, 0xF0};
    const Bytes preset{0xFF, 0xE6, 0xF2, 0xF8, 0xE0, 0xE0, 0xE0, 0xE5, 0xE1, 0xFB, 0xE0, 0xF0};
    // Pump 16 has address 0, so the commands stand bare on the wire: 0x00 status, 0x20 data
    // request, 0x50 totals and 0x10 authorise.
    Bytes expected{0x00, 0x20};
    expected.insert(expected.end(), price.begin(), price.end());
    expected.push_back(0x20);
    expected.insert(expected.end(), price.begin(), price.end());
    expected.push_back(0x50);  // the totaliser that the end of the preset delivery compares with
    expected.push_back(0x20);
    expected.insert(expected.end(), preset.begin(), preset.end());
    expected.push_back(0x10);
    EXPECT_EQ(clock.wire, expected);
    EXPECT_EQ(pump.price(), money(9.99));
    EXPECT_EQ(pump.preset(), money(150.00));
}

// The refusal comes before the data request, so the pump sees nothing but the status question and
// keeps its 1.00.
TEST_F(GilDownloadTest, APriceTheBlockCannotCarryIsRefusedWithAMessageNotCut)
{
    auto& pump = addPump(1, money(1.00), false);
    config.GradePrice[1][1] = money(12.34);  // above 9.99 without the New format
    pumps[1].PumpPriceChange = true;

    driver.Poll(1);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));
    EXPECT_EQ(pump.price(), money(1.00));
    // Two messages, because the price is tried twice, just as a good one is sent twice. The flag
    // is cleared all the same, or each later poll would report it again.
    EXPECT_EQ(errorsWith("Code - 214 - Price Problem"), 2);
    EXPECT_FALSE(pumps[1].PumpPriceChange);
    EXPECT_FALSE(screen.messages.empty());
}

TEST_F(GilDownloadTest, APriceThatIsNotSetUpIsReportedWithoutABox)
{
    auto& pump = addPump(1, money(1.00));
    // The price is looked up from hose to tank to grade, so cutting the first link leaves the hose
    // without a price although GradePrice still holds one.
    config.HoseTank[1][1] = 0;  // hose 1 draws from no tank
    pumps[1].PumpPriceChange = true;

    driver.Poll(1);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));
    EXPECT_EQ(errorsWith("One of the fuel prices is not set up!"), 2);
    EXPECT_EQ(errorsWith("Please Run QemConfig and set up these prices"), 2);
}

// The totaliser is read before the preset goes out, because this pump is authorised without a call
// and the end of the delivery needs a starting total to compare with.
TEST_F(GilDownloadTest, AMoneyPresetIsSentAndAuthorisesThePump)
{
    auto& pump = addPump(1, money(12.34));
    presetMoney(1, 150.00);

    driver.Poll(1);
    EXPECT_EQ(pump.preset(), money(150.00));
    EXPECT_EQ(pump.commands(),
              (Commands{Command::Status, Command::Totals, Command::DataRequest, Command::Authorise}));
    EXPECT_EQ(pump.status(), Status::PPay);
    EXPECT_FALSE(pumps[1].PumpPresetPending);
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp));
    EXPECT_EQ(pausesOf(1000ms), 1);

    pump.liftNozzle();
    // 20.0 litres would cost 246.80, well over the 150.00 allowed.
    pump.deliver(20.0);  // the pump stops at its preset
    EXPECT_EQ(pump.sale().money, money(150.00));
}

// Guards against comparing with a stale total. The first delivery moves the money total from
// 1234.00 to 1295.70, and the preset must store that new figure. Measured against the old 1234.00,
// the hang-up without fuel would look like a sale of 61.70.
TEST_F(GilDownloadTest, APresetPumpThatGaveNoFuelIsResetNotHeldOnItsEmptySale)
{
    writeTillSettings("[Protocol]\nAutoAuth=1\n");
    auto& pump = addPump(1, money(12.34));
    pump.setTotalisers(100.0, money(1234.00));
    pump.liftNozzle();
    driver.Poll(1);
    pump.deliver(5.0);
    pump.hangUp();
    driver.Poll(1);
    ASSERT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    // The posting's reset; the pump goes back to Idle and the cashier presets it.
    domain::pumpfile::PumpFile(1).apply(
        domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, false).set(k::SaleOK, true).set(k::Step(1), false));
    pump.returnToIdle();
    presetMoney(1, 50.00);
    driver.Poll(1);
    // The preset authorised the pump, so the lift and hang-up that follow end a delivery in which
    // nothing flowed.
    ASSERT_EQ(pump.status(), Status::PPay);
    sales.calls.clear();

    pump.liftNozzle();
    pump.hangUp();
    driver.Poll(1);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"Reset(1,)"}));
    const auto& sent = pump.commands();
    // The one sale question belongs to the first delivery.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::SaleData), 1);
}

// IdleToDisp holds back the price, and the pending price holds back the preset, so the first poll
// sends only a status question and keeps both flags. Once the posting clears IdleToDisp, a single
// poll delivers both, and the preset runs at the new price of 2.50.
TEST_F(GilDownloadTest, APresetKeepsAPendingPriceChangeAndWaitsForIt)
{
    auto& pump = addPump(1, money(1.00));
    config.GradePrice[1][1] = money(2.50);
    presetMoney(1, 50.00);
    pumps[1].PumpPriceChange = true;
    // A delivery not yet posted: the price waits for it, and the preset waits for the price.
    domain::pumpfile::PumpFile(1).write(k::IdleToDisp, true);

    driver.Poll(1);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));
    EXPECT_TRUE(pumps[1].PumpPriceChange);
    EXPECT_TRUE(pumps[1].PumpPresetPending);

    domain::pumpfile::PumpFile(1).write(k::IdleToDisp, false);  // the posting's reset
    driver.Poll(1);
    EXPECT_EQ(pump.price(), money(2.50));
    EXPECT_EQ(pump.preset(), money(50.00));
    EXPECT_FALSE(pumps[1].PumpPriceChange);
    EXPECT_FALSE(pumps[1].PumpPresetPending);
}

TEST_F(GilDownloadTest, APresetThePumpDidNotTakeStaysPendingAndDoesNotAuthorise)
{
    auto& pump = addPump(1, money(12.34));
    presetMoney(1, 40.00);
    // The answer to the data request carries another address, so the driver cannot take it as this
    // pump's consent. It neither authorises nor drops the request, and the next poll sends the
    // preset afresh.
    pump.failNext(Command::DataRequest, testing::simulators::gilbarco::Fault::WrongAddress);

    driver.Poll(1);
    EXPECT_EQ(pump.status(), Status::Idle);
    EXPECT_TRUE(pumps[1].PumpPresetPending);

    driver.Poll(1);
    EXPECT_EQ(pump.preset(), money(40.00));
    EXPECT_EQ(pump.status(), Status::PPay);
}

TEST_F(GilDownloadTest, APresetTheBlockCannotCarryIsRefusedNotCut)
{
    auto& pump = addPump(1, money(12.34));
    for (const double amount : {1000.00, 0.0, -5.0}) {
        SCOPED_TRACE(amount);
        // Cleared on each pass so that the count of 1 below belongs to this amount alone.
        errorLog.clear();
        presetMoney(1, amount);
        driver.Poll(1);
        EXPECT_EQ(errorsWith("Bad Amount!"), 1);
        EXPECT_FALSE(pumps[1].PumpPresetPending);
    }
    const auto& sent = pump.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::DataRequest), 0);
    EXPECT_EQ(pump.status(), Status::Idle);
    // No amount was ever stored in the pump, not even a shortened one.
    EXPECT_FALSE(pump.preset());
}

TEST_F(GilDownloadTest, APresetOrPriceTheBlockCannotCarryReachesTheCashierOnTheTile)
{
    std::map<int, std::vector<std::string>> notices;
    // Set after the driver was built, which works because the driver reaches the links through its
    // context at the time of the poll.
    links.ShowPumpNotice = [&notices](int pump, const std::string& text) { notices[pump].push_back(text); };
    addPump(1, money(12.34));
    presetMoney(1, 1000.00);
    driver.Poll(1);
    auto& priced = addPump(2, money(1.00), false);
    config.GradePrice[1][1] = money(12.34);  // above 9.99 without the New format
    pumps[2].PumpPriceChange = true;
    driver.Poll(2);

    EXPECT_EQ(notices[1], std::vector<std::string>{"Bad Amount!"});
    // One notice for each of the two tries at the price, where the preset above is tried once.
    EXPECT_EQ(notices[2], (std::vector<std::string>{"Code - 214", "Code - 214"}));
    EXPECT_EQ(priced.price(), money(1.00));
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
