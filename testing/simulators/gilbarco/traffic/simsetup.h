#pragma once
// The Gilbarco loop of a station as the pump simulator serves it: the loop of the station's
// settings and the pumps on it, each counting as its pump file says.

#include "common/comm/commtypes.h"
#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/gilbarco/loopsimulator.h"

#include <vector>

namespace qem::testing::simulators::gilbarco {

struct SimPump {
    int number = 0;
    bool newFormat = false;  // Pump<n>.Ini [Gilbarco] New

    friend bool operator==(const SimPump&, const SimPump&) = default;
};

struct SimLoop {
    comm::tPort port = comm::tPort::COM1;
    std::vector<SimPump> pumps;
};

// The loop of the station that drive C: stands for: interface 1 of Proto.Ini, which must be a
// "Gilbarco" loop on a port "COM 1" to "COM 8", and pumps 1 to [Main] PumpNumber of
// C:\QemPos\QemPos.Ini (at most the 16 one loop addresses). Throws SimSetupError.
SimLoop readSimLoop();

// The loop's pumps, each counting as its file says.
void addPumps(LoopSimulator& loop, const SimLoop& settings);

// The station's loop for the simulator program, with the tag-reader network beside it when its
// pumps read tags there.
common::SimulatedStation simulatedStation();

}  // namespace qem::testing::simulators::gilbarco
