/*
 * Measures a round by reading running totals before and after it and taking the differences.
 */
#include "till/forecourt/driverkit/bench/measureround.h"

#include "testing/simulators/common/threadcpu.h"

#include <cstddef>

namespace qem::till::forecourt::driverkit::bench {

namespace {

struct LoopTally {
    std::chrono::nanoseconds simulatorCpu{0};
    std::size_t wireBytes = 0;
};

LoopTally tallyOf(const RoundWire& wire)
{
    LoopTally tally;
    for (const auto* loop : wire.loops) {
        tally.simulatorCpu += loop->simulatorCpu();
        tally.wireBytes += loop->wireBytes();
        // With no echo the host's bytes are added on top of wireBytes, since they take time on the
        // line too.
        if (wire.echo == LoopEcho::HostBytesNotEchoed)
            tally.wireBytes += loop->hostBytes();
    }
    return tally;
}

}  // namespace

RoundCost measureRound(const RoundWire& wire, const HandOffTimer& fileWrites, const std::function<void()>& round)
{
    const LoopTally before = tallyOf(wire);
    const auto writesBefore = fileWrites.spent();
    // This clock covers the thread that runs the round, and the simulators' work falls on it too:
    // 900 us spent with 700 us of simulator time leaves 200 us for the host.
    const auto start = qem::testing::simulators::common::threadCpuTime();
    round();
    const auto spent = qem::testing::simulators::common::threadCpuTime() - start;
    const LoopTally after = tallyOf(wire);
    return RoundCost{
        .hostCpu = spent - (after.simulatorCpu - before.simulatorCpu),
        .fileWriteCpu = fileWrites.spent() - writesBefore,
        .wireTime = std::chrono::duration<double>(static_cast<double>(after.wireBytes - before.wireBytes) *
                                                  wire.secondsPerByte)};
}

}  // namespace qem::till::forecourt::driverkit::bench
