// The host's CPU time per poll round of 32 AGW pumps on both loops, beside the time the round's
// bytes need on the wire at 4800 baud 8E1 (the goal: the host's share stays under 5% of the wire
// time), with every pump idle and with eight delivering.

#include "till/drivers/agw/bench/agwpollround.h"
#include "till/drivers/agw/looptiming.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::agw::bench {

namespace {

// Start bit, eight data bits, parity and stop bit.
constexpr double bitsPerByte = 11.0;
constexpr double loopBaud = 4800.0;
static_assert(LoopBaud == TBaud::b4800 && LoopParity == tParitet::Even, "the figures assume the loop's line");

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
            wireSeconds += static_cast<double>(cost.wireBytes) * bitsPerByte / loopBaud;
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

}  // namespace qem::agw::bench

BENCHMARK_MAIN();
