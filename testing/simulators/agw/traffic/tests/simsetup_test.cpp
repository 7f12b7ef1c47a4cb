// The station the AGW simulator serves: the demo station's AGW pumps, and stations it refuses.

#include "testing/simulators/agw/traffic/simsetup.h"

#include "common/settings/protoini.h"
#include "common/settings/qemposini.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::agw {
namespace {

// Every test starts from a fresh copy of the demo station with its AGW forecourt, which the
// refusal test then spoils through the settings files.
class AgwSimStationTest : public station::StationTest {
protected:
    void SetUp() override { copyDemoStation(station.root(), "demo", demo::demoForecourt("agw")); }
};

TEST_F(AgwSimStationTest, ServesTheDemoPumpsWithTheHosesTheirConfigurationGives)
{
    const SimLoop loop = readSimLoop();
    EXPECT_EQ(loop.port, comm::tPort::COM1);
    // Each pair is pump number and hoses: two single-hose pumps, then two with four.
    EXPECT_EQ(loop.pumps, (std::vector<SimPump>{{1, 1}, {2, 1}, {3, 4}, {4, 4}}));

    LoopSimulator pumps;
    addPumps(pumps, loop);
    EXPECT_EQ(pumps.pump(1).dispenser(), qem::till::drivers::agw::Dispenser::SingleHose);
    EXPECT_EQ(pumps.pump(4).hoses(), 4);
}

TEST_F(AgwSimStationTest, RefusesAStationWithoutAnAgwLoopOnAPort)
{
    struct Case {
        const char* pumpType;
        const char* port;
        int pumps;
    };
    // Each case breaks one condition and keeps the others good: another pump type, no port, a port
    // beyond COM 8, and no pumps.
    for (const Case& c : {Case{"Gilbarco", "COM 1", 4}, Case{"AGW - SPD/MPD", "", 4},
                          Case{"AGW - SPD/MPD", "COM 9", 4}, Case{"AGW - SPD/MPD", "COM 1", 0}}) {
        SCOPED_TRACE(std::string(c.pumpType) + " / " + c.port + " / " + std::to_string(c.pumps));
        settings::ProtoIniFile interfaces;
        interfaces.write(settings::proto::Interface::PumpType(1), c.pumpType);
        interfaces.write(settings::proto::Interface::Port(1), c.port);
        // The station lasts for the whole loop, so each case writes all three settings; otherwise
        // a bad value from the case before could cause the throw.
        settings::QemPosIniFile().write(settings::qempos::Main::PumpNumber, c.pumps);
        EXPECT_THROW(readSimLoop(), common::SimSetupError);
    }
}

}  // namespace
}  // namespace qem::testing::simulators::agw
