#pragma once
// The loop of the station that drive C: stands for, as a maker's simulator program serves it.

#include "common/comm/commtypes.h"
#include "testing/simulators/common/simprogram.h"

#include <memory>
#include <string>
#include <string_view>

namespace qem::testing::simulators::common {

// The pumps one Gilbarco or AGW loop addresses.
inline constexpr int PumpsOnOneLoop = 16;

struct StationLoop {
    comm::tPort port = comm::tPort::COM1;
    int pumpCount = 0;  // pumps 1 to this on the loop
};

// Interface 1 of Proto.Ini, which must be of the interface kind `kind` (the `maker`'s loop) on a
// port "COM 1" to "COM 8", and pumps 1 to [Main] PumpNumber of C:\QemPos\QemPos.Ini, at most the
// `mostPumps` the loop addresses. Throws SimSetupError.
StationLoop readStationLoop(std::string_view kind, std::string_view maker, int mostPumps);

// The program's station: `loop`, whose pumps 1 to `pumpCount` customers use.
template <class Loop>
SimulatedStation servedStation(comm::tPort port, std::unique_ptr<Loop> loop, int pumpCount, std::string_view maker)
{
    SimulatedStation station;
    station.port = port;
    station.pumps = loop.get();
    station.loop = std::move(loop);
    for (int number = 1; number <= pumpCount; ++number)
        station.numbers.push_back(number);
    station.description = std::string(maker) + " pumps 1 to " + std::to_string(pumpCount);
    return station;
}

}  // namespace qem::testing::simulators::common
