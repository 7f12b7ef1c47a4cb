#pragma once
// One simulated loop on a pty port, served from the driver's clock at each pause so that the
// driver and the pumps run in one thread. The serving keeps its own CPU time and the bytes the
// loop carried apart, so the host's share can be told from the simulator's.

#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/gilbarco/servingclock.h"

#include <chrono>
#include <cstddef>

namespace qem::gilbarco::bench {

class ServedLoop final : public Clock {
public:
    explicit ServedLoop(tPort port);

    LocalDateTime now() const override { return serving_.now(); }
    void sleepFor(std::chrono::milliseconds duration) override;

    testing::gilbarco::LoopSimulator loop;

    // CPU time of the pty's device end and the simulator, spent inside pauses.
    std::chrono::nanoseconds simulatorCpu() const { return simulatorCpu_; }
    // Every byte the loop carried: the host's bytes (seen by the host as their echo) and the answers.
    std::size_t wireBytes() const { return serving_.carriedBack; }

private:
    testing::PtyPort device_;
    testing::gilbarco::ServingClock serving_{device_, loop};
    std::chrono::nanoseconds simulatorCpu_{0};
};

}  // namespace qem::gilbarco::bench
