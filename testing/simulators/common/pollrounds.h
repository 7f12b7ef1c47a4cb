#pragma once
// What the poll-round benchmarks of every maker share: a round's host CPU time told apart from
// the served loops', and the figures of many rounds beside the time their bytes need on the wire
// (the goal: the host's share stays under 5% of the wire time).

#include "testing/simulators/common/servedloop.h"
#include "testing/simulators/common/threadcpu.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <string>

namespace qem::testing::simulators::common {

struct RoundCost {
    std::chrono::nanoseconds hostCpu{0};
    std::size_t wireBytes = 0;
};

// Runs `round` (which polls through `loops`) and takes the loops' own CPU time out of its cost.
template <class Round>
RoundCost measureRound(std::initializer_list<const ServedLoop*> loops, Round&& round)
{
    std::chrono::nanoseconds simulatorBefore{0};
    std::size_t bytesBefore = 0;
    for (const ServedLoop* loop : loops) {
        simulatorBefore += loop->simulatorCpu();
        bytesBefore += loop->wireBytes();
    }
    const auto start = threadCpuTime();
    round();
    const auto spent = threadCpuTime() - start;
    RoundCost cost{spent, 0};
    for (const ServedLoop* loop : loops) {
        cost.hostCpu -= loop->simulatorCpu();
        cost.wireBytes += loop->wireBytes();
    }
    cost.hostCpu += simulatorBefore;
    cost.wireBytes -= bytesBefore;
    return cost;
}

// The benchmark's rounds over a forecourt with `keepDelivering()`, `pollAll()` (a RoundCost) and
// `errors()` (what its drivers wrote; a sound round writes none). `wireSecondsPerByte`: one byte's
// time on the line.
template <class Forecourt>
void measurePollRounds(benchmark::State& state, Forecourt& forecourt, double wireSecondsPerByte)
{
    try {
        double hostSeconds = 0;
        double wireSeconds = 0;
        for (auto _ : state) {
            state.PauseTiming();
            forecourt.keepDelivering();
            state.ResumeTiming();
            const RoundCost cost = forecourt.pollAll();
            const double host = std::chrono::duration<double>(cost.hostCpu).count();
            state.SetIterationTime(host);
            hostSeconds += host;
            wireSeconds += static_cast<double>(cost.wireBytes) * wireSecondsPerByte;
        }
        if (const auto& errors = forecourt.errors(); !errors.empty()) {
            state.SkipWithError(("the driver wrote: " + errors.front()).c_str());
            return;
        }
        const auto rounds = static_cast<double>(state.iterations());
        state.counters["wire_ms"] = wireSeconds * 1e3 / rounds;
        state.counters["host_us"] = hostSeconds * 1e6 / rounds;
        state.counters["share_pct"] = wireSeconds > 0 ? 100.0 * hostSeconds / wireSeconds : 0.0;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

}  // namespace qem::testing::simulators::common
