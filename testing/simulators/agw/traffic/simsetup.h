#pragma once
// The AGW loop of a station as the pump simulator serves it: the loop of the station's settings
// and the pumps on it, each with the hoses its configuration gives it.

#include "common/comm/commtypes.h"
#include "testing/simulators/agw/loopsimulator.h"
#include "testing/simulators/common/simprogram.h"

#include <vector>

namespace qem::testing::simulators::agw {

struct SimPump {
    int number = 0;
    int hoses = 1;  // PumpConf NumberHose

    friend bool operator==(const SimPump&, const SimPump&) = default;
};

struct SimLoop {
    comm::tPort port = comm::tPort::COM1;
    std::vector<SimPump> pumps;
};

// The loop of the station that drive C: stands for: interface 1 of Proto.Ini, which must be an
// "AGW - SPD/MPD" loop on a port "COM 1" to "COM 8", and pumps 1 to [Main] PumpNumber of
// C:\QemPos\QemPos.Ini (at most the 16 one loop addresses), their hoses from the rows of
// ConfigData PumpConf in table order. Throws SimSetupError.
SimLoop readSimLoop();

void addPumps(LoopSimulator& loop, const SimLoop& settings);

// The station's loop for the simulator program.
common::SimulatedStation simulatedStation();

}  // namespace qem::testing::simulators::agw
