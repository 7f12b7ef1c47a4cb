// Which calling pumps are authorised.

#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "till/forecourt/pumpfile.h"

namespace qem::gilbarco {
namespace {

using Commands = std::vector<Command>;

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
    std::vector<int> tagReads;
};

TEST_P(GilCallTest, DecidesByAutoAuthTheTagAndTheCashiersRequest)
{
    const CallCase& c = GetParam();
    writeTillSettings(c.settings);
    if (c.tagAccepted) {
        links.ReadPumpTag = [this, accepted = *c.tagAccepted](int pump) {
            tagReads.push_back(pump);
            return accepted;
        };
    }
    TfrmGilProt caller{context, links};
    caller.Connect(LoopPort);
    auto& pump = addPump(3, money(12.34));
    pumps[3].PumpTagEnable = c.tagEnabled;
    pumps[3].PumpManualAuth = c.manualRequest;
    pump.liftNozzle();

    caller.Poll(3);
    EXPECT_EQ(pump.status(), c.authorised ? Status::PPay : Status::Call);
    EXPECT_EQ(PumpFile(3).read(pumpkeys::IdleToDisp), c.authorised);
    EXPECT_EQ(tagReads.size(), c.tagEnabled && c.tagAccepted ? 1u : 0u);
    if (c.manualRequest && c.authorised) {
        EXPECT_FALSE(pumps[3].PumpManualAuth);  // one request, one authorisation
    }
}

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

class GilPendingPriceTest : public GilLoopTest {
protected:
    TfrmGilProt driver{context, links};
};

TEST_F(GilPendingPriceTest, ACallingPumpWaitsForItsPriceWhichItGetsBackAtIdle)
{
    writeTillSettings("[Protocol]\nAutoAuth=1\n");
    driver.Connect(LoopPort);
    auto& pump = addPump(1, money(1.00));
    config.GradePrice[1][1] = money(2.50);
    pumps[1].PumpPriceChange = true;
    pump.liftNozzle();

    driver.Poll(1);
    EXPECT_EQ(pump.commands(), (Commands{Command::Status}));
    EXPECT_EQ(pump.status(), Status::Call);

    pump.hangUp();
    driver.Poll(1);
    EXPECT_EQ(pump.price(), money(2.50));

    pump.liftNozzle();
    driver.Poll(1);
    EXPECT_EQ(pump.status(), Status::PPay);
}

}  // namespace
}  // namespace qem::gilbarco
