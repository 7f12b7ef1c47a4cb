/*
 * Turns a station's settings into a running pump simulation. The loop's port and pump count come
 * from the station, each pump's counting format from its own pump file, and the two together fill
 * a LoopSimulator. That loop is then wrapped for serving on the port, and the tag-reader network
 * is added beside it.
 */
#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "domain/pumpfile/pumpfile.h"
#include "testing/simulators/common/simstation.h"
#include "testing/simulators/qemtag/stationnetwork.h"
#include "till/forecourt/tagnumber.h"

#include <iostream>
#include <memory>

namespace qem::testing::simulators::gilbarco {

SimLoop readSimLoop()
{
    const common::StationLoop station = common::readStationLoop("Gilbarco", "Gilbarco", common::PumpsOnOneLoop);
    SimLoop loop{station.port, {}};
    for (int number = 1; number <= station.pumpCount; ++number)
        loop.pumps.push_back(
            {number, domain::pumpfile::PumpFile(number).read(domain::pumpfile::pumpkeys::GilbarcoNew)});
    return loop;
}

void addPumps(LoopSimulator& loop, const SimLoop& settings)
{
    for (const SimPump& pump : settings.pumps) loop.addPump(pump.number, pump.newFormat);
}

common::SimulatedStation simulatedStation()
{
    const SimLoop settings = readSimLoop();
    auto loop = std::make_unique<LoopSimulator>();
    addPumps(*loop, settings);
    // The pumps are added before this call because it takes the loop over; the count comes from
    // the settings, which stay here.
    common::SimulatedStation station =
        servedStation(settings.port, std::move(loop), static_cast<int>(settings.pumps.size()), "Gilbarco");
    qemtag::addTagNetwork(station, [](int pump, const std::string& tag) {
        // The tag is masked before it reaches the console.
        std::cout << "Pump " << pump << ": tag " << till::forecourt::maskedTag(tag) << " shown" << std::endl;
    });
    return station;
}

}  // namespace qem::testing::simulators::gilbarco
