// The station the Tokheim simulator serves: the demo's Tokheim pumps, and stations it cannot serve.

#include "testing/simulators/tokheim/traffic/simsetup.h"

#include "common/settings/protoini.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::tokheim {
namespace {

// The station has to be copied before the settings are read. Pumps 2 and 4 have more than one hose
// and so become model 150, the others 156; all count with codes '1' and '1'.
TEST(TokheimSimSetup, TheDemoStationsPumpsAreModels156And150OnLoopA)
{
    station::TempStation station;
    copyDemoStation(station.root(), "demo", demo::demoForecourt("tokheim"));
    const SimLoop loop = readSimLoop();
    EXPECT_EQ(loop.loop, Loop::A);
    EXPECT_EQ(loop.port, comm::tPort::COM1);
    EXPECT_EQ(loop.pumps, (std::vector<PumpSetup>{{1, 156, '1', '1'}, {2, 150, '1', '1'}, {3, 156, '1', '1'},
                                                  {4, 150, '1', '1'}}));
    const common::SimulatedStation served = simulatedStation();
    EXPECT_EQ(served.numbers, (std::vector<int>{1, 2, 3, 4}));
}

// The plain demo station fails on its interface's pump type. Once the interface is set to loop B
// that check passes, and the empty pump list is what refuses the station.
TEST(TokheimSimSetup, AStationWithoutATokheimLoopIsRefused)
{
    station::TempStation station;
    demo::copyDemoStation(station.root(), "demo");
    EXPECT_THROW(readSimLoop(), common::SimSetupError);
    settings::ProtoIniFile().write(settings::proto::Interface::PumpType(1), "Tokheim Direct B");
    EXPECT_THROW(readSimLoop(), common::SimSetupError) << "no Tokheim B pump in PumpConf";
}

}  // namespace
}  // namespace qem::testing::simulators::tokheim
