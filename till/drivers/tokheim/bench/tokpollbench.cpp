// The host's CPU time per poll round of 32 Tokheim pumps (16 on loop A with multi-hose pumps, 16
// on loop B), idle and with eight delivering, beside the time the round's bytes need on the wire
// at 9600 baud, 8 data bits, no parity, one stop bit (the goal: the host's share stays under 5%
// of the wire time).

#include "till/drivers/common/wiretime.h"
#include "till/drivers/tokheim/bench/pollround.h"
#include "till/drivers/tokheim/looptiming.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::tokheim::bench {

namespace {

void measureRounds(benchmark::State& state, int delivering)
{
    try {
        PollRound forecourt;
        forecourt.startDeliveries(delivering);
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
            wireSeconds +=
                drivers::wireTime(cost.wireBytes, LoopBaud, LoopDataBits, LoopParity, LoopStopBits).count() / 1e3;
        }
        if (!forecourt.errors().empty()) {
            state.SkipWithError(("the driver wrote: " + forecourt.errors().front()).c_str());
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

void AllIdle(benchmark::State& state) { measureRounds(state, 0); }
void EightDelivering(benchmark::State& state) { measureRounds(state, 8); }

BENCHMARK(AllIdle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(EightDelivering)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

}  // namespace qem::tokheim::bench

BENCHMARK_MAIN();
