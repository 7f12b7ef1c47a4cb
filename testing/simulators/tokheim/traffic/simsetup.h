#pragma once
// The Tokheim loop of a station as the pump simulator serves it: interface 1 of Proto.Ini, a
// "Tokheim Direct A" or "Tokheim Direct B" loop, and the station's pumps of that loop as PumpConf
// describes them (a multi-hose pump is a model 150, a single-hose one a 156), each counting by its
// region and comma codes.

#include "common/comm/commtypes.h"
#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/tokheim/loopsimulator.h"

#include <vector>

namespace qem::testing::simulators::tokheim {

struct SimLoop {
    Loop loop = Loop::A;
    comm::tPort port = comm::tPort::COM1;
    std::vector<PumpSetup> pumps;
};

// Throws SimSetupError for a station whose interface 1 is no Tokheim loop on a port "COM 1" to
// "COM 8", or which has no pump on that loop.
SimLoop readSimLoop();

// The station's loop for the simulator program.
common::SimulatedStation simulatedStation();

}  // namespace qem::testing::simulators::tokheim
