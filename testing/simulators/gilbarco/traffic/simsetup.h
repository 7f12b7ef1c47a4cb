#pragma once
// What the pump simulator needs to know before it serves a station: its options, the Gilbarco
// loop of the station's settings and the pumps on it, and the station's port pointed at a pty.

#include "common/comm/commtypes.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/gilbarco/traffic/forecourttraffic.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::testing::gilbarco {

// A setting or an option the simulator cannot run with; the text says which and why.
class SimSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SimOptions {
    std::chrono::milliseconds every = TrafficSettings{}.every;
    std::optional<std::uint64_t> seed;  // none: a fresh seed each run
};

// `--every SECONDS` and `--seed N` (arguments after the program's name); throws SimSetupError.
SimOptions parseSimOptions(const std::vector<std::string>& arguments);

struct SimPump {
    int number = 0;
    bool newFormat = false;  // Pump<n>.Ini [Gilbarco] New

    friend bool operator==(const SimPump&, const SimPump&) = default;
};

struct SimLoop {
    tPort port = tPort::COM1;
    std::vector<SimPump> pumps;
};

// The loop of the station that drive C: stands for: interface 1 of Proto.Ini, which must be a
// "Gilbarco" loop on a port "COM 1" to "COM 8", and pumps 1 to [Main] PumpNumber of
// C:\QemPos\QemPos.Ini (at most the 16 one loop addresses). Throws SimSetupError.
SimLoop readSimLoop();

// The loop's pumps, each counting as its file says.
void addPumps(LoopSimulator& loop, const SimLoop& settings);

// The station's port pointed at a fresh pty for as long as this lives; the map entry goes with it,
// so a till started later does not open a dead pty. Throws SimSetupError when it cannot be mapped.
class MappedPtyPort {
public:
    explicit MappedPtyPort(tPort port);
    ~MappedPtyPort();
    MappedPtyPort(const MappedPtyPort&) = delete;
    MappedPtyPort& operator=(const MappedPtyPort&) = delete;

    PtyPair& line() { return *pty_; }

private:
    tPort port_;
    std::optional<PtyPort> pty_;
};

}  // namespace qem::testing::gilbarco
