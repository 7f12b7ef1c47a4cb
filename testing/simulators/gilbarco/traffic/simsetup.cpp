#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "testing/simulators/common/simstation.h"
#include "till/forecourt/pumpfile.h"

#include <memory>

namespace qem::testing::gilbarco {

SimLoop readSimLoop()
{
    const StationLoop station = readStationLoop("Gilbarco", "Gilbarco", PumpsOnOneLoop);
    SimLoop loop{station.port, {}};
    for (int number = 1; number <= station.pumpCount; ++number)
        loop.pumps.push_back({number, PumpFile(number).read(pumpkeys::GilbarcoNew)});
    return loop;
}

void addPumps(LoopSimulator& loop, const SimLoop& settings)
{
    for (const SimPump& pump : settings.pumps) loop.addPump(pump.number, pump.newFormat);
}

SimulatedStation simulatedStation()
{
    const SimLoop settings = readSimLoop();
    auto loop = std::make_unique<LoopSimulator>();
    addPumps(*loop, settings);
    return servedStation(settings.port, std::move(loop), static_cast<int>(settings.pumps.size()), "Gilbarco");
}

}  // namespace qem::testing::gilbarco
