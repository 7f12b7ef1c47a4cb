// The cashier's pre-pay and authorise-only requests, from the dialog's logic to a simulated pump.

#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/forecourt/manual/prepay.h"
#include "till/forecourt/manual/tests/fuelchainrows.h"
#include "till/forecourt/manual/tests/prepaycounter.h"

namespace qem::till::drivers::gilbarco {
namespace {

namespace k = domain::pumpfile::pumpkeys;

// Runs a request from the desk, through the pump state in memory, to the driver's next poll. The
// counter asks the driver whether it sends presets, so the driver is declared ahead of it.
class GilPrePayTest : public GilLoopTest {
protected:
    // Connects without an assertion, since the fatal ones of GoogleTest cannot be used in a
    // constructor.
    GilPrePayTest()
    {
        forecourt::manual::testing::layOutOneGradeFuelChain(3, "UNLEADED 95", money(22.49));
        driver.Connect(LoopPort);
    }

    forecourt::manual::PrePayDesk desk(bool prePayMethod) { return counter.desk(prePayMethod); }

    TfrmGilProt driver{context, gilbarco};
    qem::testing::prompts::ScriptedPrompter prompter;
    forecourt::manual::testing::PrePayCounter counter{prompter, pumps, 3,
                                                      [this](int) { return driver.SendsPresets(); }};
};

TEST_F(GilPrePayTest, APrePayOfFiftyStopsThePumpThereAndHandsOnAFiftySale)
{
    auto& pump = addPump(1, money(22.49));
    // Gives the till a first status; without this poll the Idle state checked next would not be
    // known.
    driver.Poll(1);
    ASSERT_EQ(pumps[1].PumpStatus, forecourt::DispenserState::Idle);
    domain::pumpfile::PumpFile(1).write(k::PumpType, 200);

    auto prePay = desk(true);
    ASSERT_EQ(prePay.edPumpNumberKeyPress("1"), forecourt::manual::PumpEntry::Accepted);
    ASSERT_TRUE(prePay.lstGradesKeyPress(0));
    ASSERT_TRUE(prePay.edCurrencyChange("50.00"));
    // The last entry of the dialog; the request is then pending and the next poll sends it.
    prePay.edLitersKeyPress("50.00");

    driver.Poll(1);
    EXPECT_EQ(pump.preset(), money(50.00));
    EXPECT_FALSE(pumps[1].PumpPresetPending);
    pump.liftNozzle();
    driver.Poll(1);
    // At 22.49 a litre, 5.0 litres would cost 112.45, while 50.00 buys about 2.22.
    pump.deliver(5.0);  // more than 50.00 buys: the pump stops at its preset
    pump.hangUp();
    driver.Poll(1);
    EXPECT_EQ(pump.sale().money, money(50.00));
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Money), money(50.00));
}

// The dialog closes on the pump number alone, without a grade or an amount. What it leaves behind
// is PumpManualAuth, which an Idle poll must not use up: the driver spends it on the authorisation
// when the nozzle is lifted, so it serves one delivery.
TEST_F(GilPrePayTest, AnAuthoriseOnlyRequestWaitsForThePumpsNextCall)
{
    writeTillSettings("[Protocol]\nAuthorise=1\n");
    auto& pump = addPump(3, money(22.49));
    EXPECT_EQ(desk(false).edPumpNumberKeyPress("3"), forecourt::manual::PumpEntry::Closes);

    driver.Poll(3);
    EXPECT_EQ(pump.status(), Status::Idle);
    EXPECT_TRUE(pumps[3].PumpManualAuth) << "kept for the call";
    pump.liftNozzle();
    driver.Poll(3);
    EXPECT_EQ(pump.status(), Status::PPay);
    EXPECT_FALSE(pumps[3].PumpManualAuth);
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
