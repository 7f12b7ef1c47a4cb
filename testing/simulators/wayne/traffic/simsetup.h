#pragma once
// The Wayne line of a station as the pump simulator serves it: the Dir, iGem and M70 pumps of the
// first Direct port (protocol codes 5, 9, 6 and 7), all on the port of the first such pump's
// interface, each with its hoses and counting by its comma code and region.

#include "common/comm/commtypes.h"
#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/wayne/loopsimulator.h"

#include <vector>

namespace qem::testing::simulators::wayne {

struct SimPump {
    int number = 0;
    Family family = Family::Direct;
    int hoses = 1;
    PumpCounting counting;

    friend bool operator==(const SimPump& a, const SimPump& b)
    {
        return a.number == b.number && a.family == b.family && a.hoses == b.hoses &&
               a.counting.commaLit == b.counting.commaLit && a.counting.region == b.counting.region;
    }
};

struct SimLine {
    comm::tPort port = comm::tPort::COM1;
    std::vector<SimPump> pumps;
};

// Pumps 1 to [Main] PumpNumber of C:\QemPos\QemPos.Ini as PumpConf describes them; the port is
// the Port of the first Wayne pump's interface in Proto.Ini, and only pumps on it are served.
// Throws SimSetupError when the station has no such pump or its interface names no port.
SimLine readSimLine();

// The station's line for the simulator program.
common::SimulatedStation simulatedStation();

}  // namespace qem::testing::simulators::wayne
