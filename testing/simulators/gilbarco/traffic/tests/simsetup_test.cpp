// The station settings the Gilbarco simulator serves.

#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "common/settings/protoini.h"
#include "common/settings/qemposini.h"
#include "domain/pumpfile/pumpfile.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::gilbarco {
namespace {

// Checks how the simulator's settings are read back from station files on disk. The fixture writes
// a sound station first: a Gilbarco loop on COM 3 with three pumps. Each test then changes only
// what it is about, calls readSimLoop and compares the port and pump list, or expects a throw.
class SimStationTest : public station::StationTest {
protected:
    void SetUp() override
    {
        settings::ProtoIniFile interfaces;
        interfaces.write(settings::proto::Interface::PumpType(1), "Gilbarco");
        interfaces.write(settings::proto::Interface::Port(1), "COM 3");
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Main]\nPumpNumber=3\n");
    }
};

TEST_F(SimStationTest, ReadsThePortAndEachPumpsFormat)
{
    // Only pump 2 gets a pump file entry here, so the expected false for pumps 1 and 3 covers the
    // default.
    domain::pumpfile::PumpFile(2).write(domain::pumpfile::pumpkeys::GilbarcoNew, true);
    const SimLoop loop = readSimLoop();
    EXPECT_EQ(loop.port, comm::tPort::COM3);
    EXPECT_EQ(loop.pumps, (std::vector<SimPump>{{1, false}, {2, true}, {3, false}}));

    LoopSimulator pumps;
    addPumps(pumps, loop);
    EXPECT_TRUE(pumps.pump(2).newFormat());
    EXPECT_FALSE(pumps.pump(3).newFormat());
}

TEST_F(SimStationTest, OneLoopCarriesAtMostSixteenPumps)
{
    // Replaces the fixture's 3; the surplus pumps are dropped without a throw.
    settings::QemPosIniFile().write(settings::qempos::Main::PumpNumber, 24);
    EXPECT_EQ(readSimLoop().pumps.size(), 16u);
}

TEST_F(SimStationTest, RefusesAStationWithoutAGilbarcoLoopOnAPort)
{
    struct Case {
        const char* pumpType;
        const char* port;
        int pumps;
    };
    // Each case spoils one setting. "COM1" is refused for its missing space, as the fixture's "COM
    // 3" is accepted.
    for (const Case& c : {Case{"GilbarcoB", "COM 1", 4}, Case{"", "COM 1", 4}, Case{"Gilbarco", "", 4},
                          Case{"Gilbarco", "COM 9", 4}, Case{"Gilbarco", "COM1", 4}, Case{"Gilbarco", "COM 1", 0}}) {
        SCOPED_TRACE(std::string(c.pumpType) + " / " + c.port + " / " + std::to_string(c.pumps));
        settings::ProtoIniFile interfaces;
        interfaces.write(settings::proto::Interface::PumpType(1), c.pumpType);
        interfaces.write(settings::proto::Interface::Port(1), c.port);
        settings::QemPosIniFile().write(settings::qempos::Main::PumpNumber, c.pumps);
        EXPECT_THROW(readSimLoop(), common::SimSetupError);
    }
}

}  // namespace
}  // namespace qem::testing::simulators::gilbarco
