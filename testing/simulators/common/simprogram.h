#pragma once
// What every maker's simulator program (qem-<maker>-sim) shares: its options, its port pointed at
// a pty for as long as it runs, and the serving of its loop with customers coming and going until
// SIGINT or SIGTERM. The maker's part reads the station that QEM_DRIVE_C names and builds its loop.

#include "common/comm/commtypes.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/customerpump.h"
#include "testing/simulators/common/forecourttraffic.h"
#include "testing/simulators/common/simulatedloop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::testing::simulators::common {

// A setting or an option the simulator cannot run with; the text says which and why.
class SimSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SimOptions {
    bool help = false;
    std::chrono::milliseconds every = TrafficSettings{}.every;
    std::optional<std::uint64_t> seed;  // none: a fresh seed each run
};

// `--every SECONDS` and `--seed N` (arguments after the program's name), or `--help`; throws
// SimSetupError.
SimOptions parseSimOptions(const std::vector<std::string>& arguments);

// The program's use, for --help and after a usage error.
std::string simUsage(const std::string& program);

// The station's port pointed at a fresh pty for as long as this lives; the map entry goes with it,
// so a till started later does not open a dead pty. Throws SimSetupError when it cannot be mapped.
class MappedPtyPort {
public:
    explicit MappedPtyPort(comm::tPort port);
    ~MappedPtyPort();
    MappedPtyPort(const MappedPtyPort&) = delete;
    MappedPtyPort& operator=(const MappedPtyPort&) = delete;

    pty::PtyPair& line() { return *pty_; }

private:
    comm::tPort port_;
    std::optional<pty::PtyPort> pty_;
};

// A device on a port of its own beside the loop, as a tag-reader network.
struct SideLine {
    comm::tPort port = comm::tPort::COM2;
    std::unique_ptr<SimulatedLoop> device;
    std::string description;  // "tag-reader network", for the console
};

// A maker's loop as the program serves it.
struct SimulatedStation {
    comm::tPort port = comm::tPort::COM1;
    std::unique_ptr<SimulatedLoop> loop;
    std::vector<SideLine> sideLines;
    CustomerPumps* pumps = nullptr;  // the loop's pumps, as customers use them
    // Owns `pumps` when customers meet them through more than the loop (tags shown first).
    std::unique_ptr<CustomerPumps> customers;
    std::vector<int> numbers;  // the pumps customers come to
    std::string description;   // "Gilbarco pumps 1 to 4", for the console
};

// The program's run: the options (--help prints the use and ends), then `prepare` (which throws SimSetupError for a station it
// cannot serve), then the serving. Exit codes: 0 when stopped, 2 for options or settings it
// cannot run with, 1 for any other failure.
int runSimulator(const std::string& program, const std::vector<std::string>& arguments,
                 const std::function<SimulatedStation()>& prepare);

}  // namespace qem::testing::simulators::common
