#pragma once
// A simulated loop on a pty port for benchmarks, served from the driver's clock at each pause so
// that the driver and the pumps run in one thread. The serving keeps its own CPU time and the
// bytes the loop carried apart, so the host's share can be told from the simulator's.

#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/common/simulatedloop.h"

#include <chrono>
#include <cstddef>

namespace qem::testing::simulators::common {

class ServedLoop final : public clock::Clock {
public:
    ServedLoop(comm::tPort port, SimulatedLoop& loop, std::chrono::milliseconds serveThreshold);

    clock::LocalDateTime now() const override { return serving_.now(); }
    void sleepFor(std::chrono::milliseconds duration) override;

    // CPU time of the pty's device end and the simulator, spent inside pauses.
    std::chrono::nanoseconds simulatorCpu() const { return simulatorCpu_; }
    // Every byte the loop carried back: on a loop that echoes, the host's bytes too.
    std::size_t wireBytes() const { return serving_.carriedBack; }
    // The bytes the host put on the line, for a loop that does not echo them.
    std::size_t hostBytes() const { return serving_.wire.size(); }

private:
    pty::PtyPort device_;
    ServingClock serving_;
    std::chrono::nanoseconds simulatorCpu_{0};
};

}  // namespace qem::testing::simulators::common
