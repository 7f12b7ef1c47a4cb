/*
 * Turns one run of the stall round into benchmark counters. The forecourt is built ahead of the
 * timed loop, so its start-up stays out of the measurement, and a logged error or an exception
 * marks the benchmark as skipped.
 */
#include "till/drivers/gilbarco/bench/stallbenchmark.h"

#include "till/drivers/gilbarco/bench/stallround.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::till::drivers::gilbarco::bench {

namespace {

double milliseconds(std::chrono::nanoseconds span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Real time: the polls wait on the wire as on a till (a price download takes about two seconds).
void measureStalls(benchmark::State& state)
{
    try {
        StallRound forecourt;
        StallFigures figures;
        for (auto _ : state)
            figures = forecourt.run();
        // The run can end normally although the host logged an error; its figures are then
        // withheld.
        if (!forecourt.errors().empty()) {
            state.SkipWithError(("the forecourt wrote: " + forecourt.errors().front()).c_str());
            return;
        }
        state.counters["slices"] = static_cast<double>(figures.slices);
        state.counters["stall_max_ms"] = milliseconds(figures.longest);
        state.counters["stall_p99_ms"] = milliseconds(figures.percentile99);
        state.counters["heartbeat_late_max_ms"] = milliseconds(figures.heartbeatLateMost);
        state.counters["wall_s"] = static_cast<double>(figures.wall.count()) / 1000.0;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

}  // namespace

void registerStallRound()
{
    // One iteration, because the round keeps adding to the same list of slices and a second run
    // would mix in the first one's.
    benchmark::RegisterBenchmark("Gilbarco/main_thread_stalls", measureStalls)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace qem::till::drivers::gilbarco::bench
