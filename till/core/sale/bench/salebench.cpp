// Completing a cash sale of ten shop lines on a shift that already holds 100,000 sale lines,
// beside the least the same completion must write, done with plain prepared statements in one
// transaction. Ringing up the sale is not timed on either side.

#include "till/core/sale/bench/benchstation.h"
#include "till/core/sale/bench/plainsale.h"
#include "till/core/sale/salecompletion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace qem::till::core::sale::bench {

namespace {

constexpr int kLinesPerSale = 10;

// Both sides must have moved every line of every sale into SaleMast, or the figures mean nothing.
void checkLinesRecorded(benchmark::State& state, std::int64_t rowsBefore)
{
    const std::int64_t added = benchStation().saleMastRows() - rowsBefore;
    state.counters["SaleMastRows"] = static_cast<double>(rowsBefore);
    if (added != kLinesPerSale * static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError(("SaleMast gained " + std::to_string(added) + " rows").c_str());
}

void CompleteSale(benchmark::State& state)
{
    auto& station = benchStation();
    const std::int64_t rowsBefore = station.saleMastRows();
    for (auto _ : state) {
        state.PauseTiming();
        station.ringUpSale();
        state.ResumeTiming();
        if (!SaleCompletion(station.sale()).CompleteSale()) {
            state.SkipWithError(("sale not completed: " + station.lastMessage()).c_str());
            return;
        }
    }
    checkLinesRecorded(state, rowsBefore);
}

void PlainSqliteFloor(benchmark::State& state)
{
    auto& station = benchStation();
    const std::int64_t rowsBefore = station.saleMastRows();
    PlainSale plain(station.plain());
    long long invoice = 0;
    for (auto _ : state) {
        state.PauseTiming();
        station.ringUpSale();
        if (invoice == 0)
            invoice = std::stoll(station.sale().ReceiptData.Invoice);
        const PlainReceipt receipt = station.receiptFor(std::to_string(invoice++));
        state.ResumeTiming();
        if (plain.complete(receipt) != kLinesPerSale) {
            state.SkipWithError("the open sale did not hold ten lines");
            return;
        }
    }
    checkLinesRecorded(state, rowsBefore);
}

// The commit's disk flushes dominate and vary with the machine's load: short repetitions of the
// two, interleaved at random (the default set in main), see the same disk.
BENCHMARK(CompleteSale)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(8);
BENCHMARK(PlainSqliteFloor)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(8);

}  // namespace

}  // namespace qem::till::core::sale::bench

int main(int argc, char** argv)
{
    // Flags given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    try {
        qem::till::core::sale::bench::benchStation();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "cannot set up the station: %s\n", failure.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
