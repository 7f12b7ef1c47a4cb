// The demo's Wayne station as the simulator program reads it.

#include "testing/simulators/wayne/traffic/simsetup.h"

#include "common/settings/protoini.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::wayne {
namespace {

// The temporary station becomes drive C, so readSimLine() reads the demo files copied there. Four
// pumps of three families must share COM1, in number order, with the M70 pump at one hose.
TEST(WayneSimSetup, TheDemosWayneStationGivesTwoDirPumpsAnIGemAndAnM70OnOneLine)
{
    station::TempStation station;
    copyDemoStation(station.root(), "demo", demo::demoForecourt("wayne"));
    EXPECT_EQ(settings::ProtoIniFile().read(settings::proto::Interface::PumpType(1)), "AGW - SPD/MPD");

    const SimLine line = readSimLine();
    EXPECT_EQ(line.port, comm::tPort::COM1);
    const PumpCounting counting{'1', 'A'};
    EXPECT_EQ(line.pumps, (std::vector<SimPump>{{1, Family::Direct, 3, counting},
                                                {2, Family::Direct, 3, counting},
                                                {3, Family::IGem, 3, counting},
                                                {4, Family::M70, 1, counting}}));
}

// The plain demo copy has no pump with a Wayne protocol code, so readSimLine() finds no line and
// throws. An unknown forecourt name already fails in demoForecourt(), before any copying.
TEST(WayneSimSetup, AStationWithoutWaynePumpsOrAMakerTheDemoLacksIsRefused)
{
    station::TempStation station;
    demo::copyDemoStation(station.root(), "demo");
    EXPECT_THROW(readSimLine(), common::SimSetupError);
    EXPECT_THROW(demo::demoForecourt("nobody"), std::invalid_argument);
}

}  // namespace
}  // namespace qem::testing::simulators::wayne
