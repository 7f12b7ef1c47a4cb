// The host's CPU time per poll round of 32 AGW pumps on both loops, beside the time the round's
// bytes need on the wire at 4800 baud 8E1 (the goal: the host's share stays under 5% of the wire
// time), with every pump idle and with eight delivering.

#include "till/drivers/agw/bench/agwpollround.h"
#include "till/drivers/agw/looptiming.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::till::drivers::agw::bench {

namespace {

// Start bit, eight data bits, parity and stop bit.
constexpr double bitsPerByte = 11.0;
constexpr double loopBaud = 4800.0;
static_assert(LoopBaud == comm::TBaud::b4800 && LoopParity == comm::tParitet::Even,
              "the figures assume the loop's line");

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

BENCHMARK(AllIdle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(EightDelivering)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

}  // namespace qem::till::drivers::agw::bench

BENCHMARK_MAIN();
