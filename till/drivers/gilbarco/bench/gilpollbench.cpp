// The host's CPU time per poll round of 32 pumps, beside the time the round's bytes need on the
// wire at the loop's rate (the goal: the host's share stays under 5% of the wire time); and how
// long the forecourt holds the till's main thread while 32 pumps take prices and presets (the
// goal: no stretch longer than 20 ms).

#include "till/drivers/gilbarco/bench/pollround.h"
#include "till/drivers/gilbarco/bench/stallround.h"
#include "till/drivers/gilbarco/looptiming.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

namespace qem::till::drivers::gilbarco::bench {

namespace {

// Start bit, eight data bits, parity and stop bit.
constexpr double bitsPerByte = 11.0;
constexpr double loopBaud = 5687.0;
static_assert(DriverBaud == comm::TBaud::b5687, "the figures assume the driver's default rate");

void measureRounds(benchmark::State& state, int delivering)
{
    try {
        PollRound forecourt;
        forecourt.startDeliveries(delivering);
        testing::simulators::common::measurePollRounds(state, forecourt, bitsPerByte / loopBaud);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void AllIdle(benchmark::State& state) { measureRounds(state, 0); }
void EightDelivering(benchmark::State& state) { measureRounds(state, 8); }

BENCHMARK(AllIdle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(EightDelivering)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

double milliseconds(std::chrono::nanoseconds span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Real time: the polls wait on the wire as on a till (a price download takes about two seconds).
void MainThreadStalls(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "qem_gilbarco_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    try {
        StallRound forecourt;
        StallFigures figures;
        for (auto _ : state)
            figures = forecourt.run();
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

BENCHMARK(MainThreadStalls)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace qem::till::drivers::gilbarco::bench

BENCHMARK_MAIN();
