// The host's CPU time per poll round of 31 Wayne pumps on both ports, beside the time the round's
// bytes need on the wire at 9600 8O1 (the goal: the host's share stays under 5% of the wire time).

#include "common/linecodec/wiretime.h"
#include "till/drivers/wayne/bench/pollround.h"
#include "till/drivers/wayne/linetiming.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace qem::till::drivers::wayne::bench {

namespace {

void measureRounds(benchmark::State& state, int delivering)
{
    const double secondsPerByte = linecodec::wireTime(1, LineBaud, LineDataBits, LineParity, LineStopBits).count() / 1e3;
    try {
        PollRound forecourt;
        forecourt.startDeliveries(delivering);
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

}  // namespace qem::till::drivers::wayne::bench

BENCHMARK_MAIN();
