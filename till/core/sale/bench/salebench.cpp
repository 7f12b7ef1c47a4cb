// Completing a cash sale of ten shop lines on a shift that already holds 100,000 sale lines, on
// each backend there is, beside the least the same completion must write, done with plain
// prepared SQLite statements in one transaction. Ringing up the sale is not timed on any side.

#include "testing/postgres/testdatabase.h"
#include "till/core/sale/bench/benchstation.h"
#include "till/core/sale/bench/plainsale.h"
#include "till/core/sale/salecompletion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::core::sale::bench {

namespace {

constexpr int kEarlierLines = 100'000;
constexpr int kLinesPerSale = 10;

// A station per backend: the SQLite one also carries the plain floor. The server's only when
// QEM_TEST_POSTGRES names a test server.
struct Stations {
    BenchStation sqlite{TablesAt::Folders, kEarlierLines};
    std::optional<BenchStation> server;
};

std::unique_ptr<Stations> makeStations()
{
    auto stations = std::make_unique<Stations>();
    if (qem::testing::postgres::TestDatabase::serverConfigured())
        stations->server.emplace(TablesAt::Server, kEarlierLines);
    return stations;
}

// Every side must have moved every line of every sale into SaleMast, or the figures mean nothing.
void checkLinesRecorded(benchmark::State& state, BenchStation& station, std::int64_t rowsBefore)
{
    const std::int64_t added = station.saleMastRows() - rowsBefore;
    state.counters["SaleMastRows"] = static_cast<double>(rowsBefore);
    if (added != kLinesPerSale * static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError(("SaleMast gained " + std::to_string(added) + " rows").c_str());
}

void CompleteSale(benchmark::State& state, BenchStation& station)
{
    station.makeCurrent();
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
    checkLinesRecorded(state, station, rowsBefore);
}

void PlainSqliteFloor(benchmark::State& state, BenchStation& station)
{
    station.makeCurrent();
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
    checkLinesRecorded(state, station, rowsBefore);
}

// The commits dominate and vary with the machine's load: short repetitions of every case,
// interleaved at random (the default set in main), see the same disk and server.
void registerBenchmark(const std::string& name, void (*run)(benchmark::State&, BenchStation&), BenchStation& station)
{
    benchmark::RegisterBenchmark(name.c_str(), [run, &station](benchmark::State& state) { run(state, station); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20)
        ->Repetitions(8);
}

void registerBenchmarks(Stations& stations)
{
    registerBenchmark("CompleteSale/SQLite", CompleteSale, stations.sqlite);
    if (stations.server)
        registerBenchmark("CompleteSale/PostgreSQL", CompleteSale, *stations.server);
    registerBenchmark("PlainSqliteFloor", PlainSqliteFloor, stations.sqlite);
}

}  // namespace

}  // namespace qem::till::core::sale::bench

int main(int argc, char** argv)
{
    using namespace qem::till::core::sale::bench;
    // Flags given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    std::unique_ptr<Stations> stations;
    try {
        stations = makeStations();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "cannot set up the stations: %s\n", failure.what());
        return 1;
    }
    registerBenchmarks(*stations);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
