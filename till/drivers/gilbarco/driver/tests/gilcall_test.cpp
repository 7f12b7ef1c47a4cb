// Which calling pumps are authorised.

#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "domain/pumpfile/pumpfile.h"

namespace qem::till::drivers::gilbarco {
namespace {

using Commands = std::vector<Command>;

// One row of the table: the settings and pump flags before the poll, and whether that poll must
// authorise. The name becomes the suffix of the test's name.
struct CallCase {
    const char* name;
    const char* settings;
    bool tagEnabled;
    bool manualRequest;
    std::optional<bool> tagAccepted;  // nothing: the till has no tag matching
    bool authorised;
};

class GilCallTest : public GilLoopTest, public ::testing::WithParamInterface<CallCase> {
protected:
    // The pumps whose tag was asked for, in order; its size shows whether the link was used at
    // all.
    std::vector<int> tagReads;
};

TEST_P(GilCallTest, DecidesByAutoAuthTheTagAndTheCashiersRequest)
{
    const CallCase& c = GetParam();
    writeTillSettings(c.settings);
    // Tests whether the optional holds a value, not the value itself: a refused tag still installs
    // the link. Without a value ReadPumpTag is left as the fixture has it.
    if (c.tagAccepted) {
        links.ReadPumpTag = [this, accepted = *c.tagAccepted](int pump) -> forecourt::pacing::Task<bool> {
            tagReads.push_back(pump);
            co_return accepted;
        };
    }
    TfrmGilProt caller{context, gilbarco};
    caller.Connect(LoopPort);
    auto& pump = addPump(3, money(12.34));
    pumps[3].PumpTagEnable = c.tagEnabled;
    pumps[3].PumpManualAuth = c.manualRequest;
    // The account and attendant of the pump's previous sale.
    pumps[3].PumpDebtor = true;
    // The old account is put both in the pump's memory state and in its file, since the checks
    // below look for it in both places.
    pumps[3].PumpAccNum = "A100";
    domain::pumpfile::PumpFile(3).apply(domain::pumpfile::PumpFileChanges()
                                            .set(domain::pumpfile::pumpkeys::AccNum, "A100")
                                            .set(domain::pumpfile::pumpkeys::AccName, "Haulage")
                                            .set(domain::pumpfile::pumpkeys::VechNum, "V7")
                                            .set(domain::pumpfile::pumpkeys::Debtor, true)
                                            .set(domain::pumpfile::pumpkeys::Attendant, "Jo"));
    pump.liftNozzle();

    caller.Poll(3);
    // Every call forgets them, whether the pump is authorised or not.
    EXPECT_FALSE(pumps[3].PumpDebtor);
    EXPECT_TRUE(pumps[3].PumpAccNum.empty());
    domain::pumpfile::PumpFile file(3);
    for (const auto& key : {domain::pumpfile::pumpkeys::AccNum, domain::pumpfile::pumpkeys::AccName,
                            domain::pumpfile::pumpkeys::VechNum, domain::pumpfile::pumpkeys::Attendant})
        EXPECT_EQ(file.read(key), "");
    EXPECT_FALSE(file.read(domain::pumpfile::pumpkeys::Debtor));
    // The simulated pump shows what went over the line and IdleToDisp shows what was stored; both
    // must agree with the expected decision.
    EXPECT_EQ(pump.status(), c.authorised ? Status::PPay : Status::Call);
    EXPECT_EQ(domain::pumpfile::PumpFile(3).read(domain::pumpfile::pumpkeys::IdleToDisp), c.authorised);
    // Here too the optional is tested for holding a value. TagAccepted and TagRefused expect one
    // read, NoTagMatching expects none, and neither do the rows with the tag disabled.
    EXPECT_EQ(tagReads.size(), c.tagEnabled && c.tagAccepted ? 1u : 0u);
    if (c.manualRequest && c.authorised) {
        EXPECT_FALSE(pumps[3].PumpManualAuth);  // one request, one authorisation
    }
}

// The rows pair up around one change each: AutoAuth on or off, the cashier's request with
// Authorise on or off, and a tag accepted or refused. The last row shows that AutoAuth alone does
// not release a tag-enabled pump when no tag can be matched.
INSTANTIATE_TEST_SUITE_P(
    Calls, GilCallTest,
    ::testing::Values(CallCase{"AutoAuth", "[Protocol]\nAutoAuth=1\n", false, false, std::nullopt, true},
                      CallCase{"NoAutoAuth", "[Protocol]\nAutoAuth=0\n", false, false, std::nullopt, false},
                      CallCase{"CashierRequest", "[Protocol]\nAuthorise=1\n", false, true, std::nullopt, true},
                      CallCase{"RequestWithoutAuthorise", "[Protocol]\nAuthorise=0\n", false, true, std::nullopt, false},
                      CallCase{"TagAccepted", "[Protocol]\nAutoAuth=1\n", true, false, true, true},
                      CallCase{"TagRefused", "[Protocol]\nAutoAuth=1\n", true, false, false, false},
                      CallCase{"NoTagMatching", "[Protocol]\nAutoAuth=1\n", true, false, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GilLoopTest, TheStackIsCountedAfreshAtEachCall)
{
    writeTillSettings("[Protocol]\nAutoAuth=1\n");
    int stacked = settings.SaleStackLimit;
    // Captured by reference, so changing stacked further down changes what the next poll is told.
    links.GetCurrentStack = [&stacked](int) { return stacked; };
    TfrmGilProt caller{context, gilbarco};
    caller.Connect(LoopPort);
    auto& pump = addPump(2, money(12.34));
    pumps[2].PumpStackCount = 0;  // an old count that would let the pump deliver
    pump.liftNozzle();

    caller.Poll(2);
    // At the limit the poll stops after the status exchange, although the stale count of 0 would
    // have let it go on.
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));  // not even asked for its totals
    EXPECT_EQ(pump.status(), Status::Call);

    // One below the limit is enough: the nozzle is still lifted, and the same call is now
    // authorised.
    stacked = settings.SaleStackLimit - 1;
    caller.Poll(2);
    EXPECT_EQ(pump.status(), Status::PPay);
}

class GilPendingPriceTest : public GilLoopTest {
protected:
    TfrmGilProt driver{context, gilbarco};
};

// Three polls of one driver: a call with a price change pending, the pump back at idle, and a new
// call. The pump starts at 1.00 and the till holds 2.50.
TEST_F(GilPendingPriceTest, ACallingPumpWaitsForItsPriceWhichItGetsBackAtIdle)
{
    writeTillSettings("[Protocol]\nAutoAuth=1\n");
    driver.Connect(LoopPort);
    auto& pump = addPump(1, money(1.00));
    config.GradePrice[1][1] = money(2.50);
    pumps[1].PumpPriceChange = true;
    pump.liftNozzle();

    driver.Poll(1);
    // The status is asked and nothing more: neither the price nor an authorisation goes out while
    // the nozzle is up.
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));
    EXPECT_EQ(pump.status(), Status::Call);

    pump.hangUp();
    driver.Poll(1);
    // Hanging up makes the pump idle, and this poll replaces its 1.00 with 2.50.
    EXPECT_EQ(pump.price(), money(2.50));

    pump.liftNozzle();
    driver.Poll(1);
    // The test never clears PumpPriceChange itself, so reaching PPay shows that the idle poll's
    // download lifted the hold.
    EXPECT_EQ(pump.status(), Status::PPay);
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
