// The host's CPU time per poll round of 32 Tokheim pumps (16 on loop A with multi-hose pumps, 16
// on loop B), idle and with eight delivering, beside the time the round's bytes need on the wire
// at 9600 baud, 8 data bits, no parity, one stop bit (the goal: the host's share stays under 5%
// of the wire time).

#include "common/linecodec/wiretime.h"
#include "till/drivers/tokheim/bench/pollround.h"
#include "till/drivers/tokheim/looptiming.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::till::drivers::tokheim::bench {

namespace {

void measureRounds(benchmark::State& state, int delivering)
{
    try {
        PollRound forecourt;
        forecourt.startDeliveries(delivering);
        const double secondsPerByte =
            linecodec::wireTime(1, LoopBaud, LoopDataBits, LoopParity, LoopStopBits).count() / 1e3;
        testing::simulators::common::measurePollRounds(state, forecourt, secondsPerByte);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void AllIdle(benchmark::State& state) { measureRounds(state, 0); }
void EightDelivering(benchmark::State& state) { measureRounds(state, 8); }

BENCHMARK(AllIdle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(EightDelivering)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

}  // namespace qem::till::drivers::tokheim::bench

BENCHMARK_MAIN();
