/*
 * Turns a maker's description into Google Benchmark entries, one for each delivering count. When
 * an entry runs, it builds its own forecourt, runs rounds on it and adds up their costs, then
 * gives the averages per round as counters. A fault logged by the drivers, or an exception, marks
 * the entry as failed instead.
 */
#include "till/forecourt/driverkit/bench/makerrounds.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::till::forecourt::driverkit::bench {

namespace {

double seconds(std::chrono::nanoseconds span) { return std::chrono::duration<double>(span).count(); }

double percentOf(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

void measureRounds(benchmark::State& state, const MakerRounds& maker, int delivering)
{
    try {
        // Built before the timing loop, so setting up the station is not measured.
        const auto forecourt = maker.forecourt(delivering);
        double hostSeconds = 0;
        double writeSeconds = 0;
        double wireSeconds = 0;
        for (auto _ : state) {
            const RoundCost cost = forecourt->run();
            // With manual time the benchmark reports the host's CPU time alone, without the
            // simulators' work in the same round.
            state.SetIterationTime(seconds(cost.hostCpu));
            hostSeconds += seconds(cost.hostCpu);
            writeSeconds += seconds(cost.fileWriteCpu);
            wireSeconds += cost.wireTime.count();
        }
        if (const auto errors = forecourt->errors(); !errors.empty()) {
            state.SkipWithError(("the driver wrote: " + errors.front()).c_str());
            return;
        }
        const auto rounds = static_cast<double>(state.iterations());
        state.counters["wire_ms"] = wireSeconds * 1e3 / rounds;
        state.counters["host_us"] = hostSeconds * 1e6 / rounds;
        // Host time of 200 us against 10 ms on the wire gives 2 percent.
        state.counters["share_pct"] = percentOf(hostSeconds, wireSeconds);
        state.counters["files_us"] = writeSeconds * 1e6 / rounds;
        state.counters["share_no_files_pct"] = percentOf(hostSeconds - writeSeconds, wireSeconds);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

std::string scenarioName(int delivering)
{
    return delivering == 0 ? "idle" : std::to_string(delivering) + "_delivering";
}

}  // namespace

void registerRounds(const MakerRounds& maker)
{
    // Registering copies maker into the benchmark, so the caller's object need not live until the
    // benchmarks run.
    for (const int delivering : maker.delivering)
        benchmark::RegisterBenchmark((maker.maker + "/" + scenarioName(delivering)).c_str(), measureRounds, maker,
                                     delivering)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(maker.rounds);
}

}  // namespace qem::till::forecourt::driverkit::bench
