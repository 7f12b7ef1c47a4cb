/*
 * Turns a station's settings into a running pump loop for the simulator program. The port and pump
 * count come from the station's loop settings, the hoses from the PumpConf table, and both are
 * joined into a SimLoop. That plan is then used to fill a LoopSimulator, whose ownership passes to
 * the served station.
 */
#include "testing/simulators/agw/traffic/simsetup.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/simulators/common/simstation.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

namespace qem::testing::simulators::agw {

namespace {

// NumberHose of the first `count` rows of PumpConf, in table order as the till loads them.
std::vector<int> configuredHoses(int count)
{
    std::vector<int> hoses;
    try {
        db::Table pumps("ConfigData", "PumpConf");
        pumps.open();
        // Reading stops at `count` rows, so surplus rows are ignored. Hose numbers are forced into
        // 1 to 4: a 0 becomes 1 and a 6 becomes 4.
        for (pumps.first(); !pumps.eof() && static_cast<int>(hoses.size()) < count; pumps.next())
            hoses.push_back(static_cast<int>(
                std::clamp<std::int64_t>(pumps.fieldByName(field::PumpConf::NumberHose).asInteger(), 1, 4)));
    } catch (const std::exception& failure) {
        throw common::SimSetupError(std::string("ConfigData PumpConf cannot be read: ") + failure.what());
    }
    // Checked here so that readSimLoop can index one entry for each pump.
    if (static_cast<int>(hoses.size()) < count)
        throw common::SimSetupError("ConfigData PumpConf holds fewer pumps than [Main] PumpNumber names");
    return hoses;
}

}  // namespace

SimLoop readSimLoop()
{
    const common::StationLoop station = common::readStationLoop("AGW - SPD/MPD", "AGW", common::PumpsOnOneLoop);
    const std::vector<int> hoses = configuredHoses(station.pumpCount);
    SimLoop loop{station.port, {}};
    // Pumps count from 1 and rows from 0, so pump 3 takes hoses[2].
    for (int number = 1; number <= station.pumpCount; ++number)
        loop.pumps.push_back({number, hoses[static_cast<std::size_t>(number - 1)]});
    return loop;
}

void addPumps(LoopSimulator& loop, const SimLoop& settings)
{
    for (const SimPump& pump : settings.pumps)
        loop.addPump(pump.number, pump.hoses);
}

common::SimulatedStation simulatedStation()
{
    const SimLoop settings = readSimLoop();
    auto loop = std::make_unique<LoopSimulator>();
    addPumps(*loop, settings);
    return servedStation(settings.port, std::move(loop), static_cast<int>(settings.pumps.size()), "AGW");
}

}  // namespace qem::testing::simulators::agw
