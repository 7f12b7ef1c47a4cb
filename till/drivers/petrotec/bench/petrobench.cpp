// The host's CPU time per poll round of 32 PetroTec pumps, 8 of them delivering, with the receive
// handling of the round's frames, beside the time the round's bytes need on the wire at 4800
// baud (the goal: the host's share stays under 5% of the wire time). Each round takes a whole
// delivery on each of the 8 pumps (its call, start, hose back and sale), so that the round carries
// frames: a round of a real cycle carries fewer.

#include "till/drivers/petrotec/bench/boxround.h"
#include "till/drivers/petrotec/linetiming.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::till::drivers::petrotec::bench {

namespace {

// Start bit, eight data bits, two stop bits and one to spare: eleven bits a byte.
constexpr double bitsPerByte = 11.0;
constexpr double lineBaud = 4800.0;
static_assert(LineBaud == comm::TBaud::b4800, "the figures assume the line's rate");

void measureRounds(benchmark::State& state, int delivering)
{
    static int argc = 1;
    static char name[] = "qem_petrotec_bench";
    static char* argv[] = {name, nullptr};
    // The driver's receive timer runs on the event loop.
    static QCoreApplication application(argc, argv);
    try {
        BoxRound forecourt(delivering);
        double hostSeconds = 0;
        double writeSeconds = 0;
        double wireSeconds = 0;
        for (auto _ : state) {
            const RoundCost cost = forecourt.run();
            const double host = std::chrono::duration<double>(cost.hostCpu).count();
            state.SetIterationTime(host);
            hostSeconds += host;
            writeSeconds += std::chrono::duration<double>(cost.fileWriteCpu).count();
            wireSeconds += static_cast<double>(cost.wireBytes) * bitsPerByte / lineBaud;
        }
        if (!forecourt.errors().empty()) {
            state.SkipWithError(("the driver wrote: " + forecourt.errors().front()).c_str());
            return;
        }
        const auto rounds = static_cast<double>(state.iterations());
        state.counters["wire_ms"] = wireSeconds * 1e3 / rounds;
        state.counters["host_us"] = hostSeconds * 1e6 / rounds;
        state.counters["share_pct"] = wireSeconds > 0 ? 100.0 * hostSeconds / wireSeconds : 0.0;
        // Without the pump file writes, which the till's pacer runs on its own thread.
        state.counters["files_us"] = writeSeconds * 1e6 / rounds;
        state.counters["share_no_files_pct"] =
            wireSeconds > 0 ? 100.0 * (hostSeconds - writeSeconds) / wireSeconds : 0.0;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void EightDelivering(benchmark::State& state) { measureRounds(state, 8); }

BENCHMARK(EightDelivering)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

}  // namespace qem::till::drivers::petrotec::bench

BENCHMARK_MAIN();
