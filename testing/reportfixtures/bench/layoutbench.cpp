// Time to lay out a grouped report of 5,000 rows, and to its first page on screen (the layout and
// the drawing of page one).

#include "platform/report/painting.h"
#include "testing/reportfixtures/fixtures.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace qem::testing::reportfixtures {
namespace {

constexpr int kRows = 5000;
constexpr int kScreenDotsPerInch = 96;

void LayoutOfAGroupedReport(benchmark::State& state)
{
    for (auto _ : state) {
        auto fixture = groupedSales(kRows, rowsInMemory);
        const auto pages = fixture->layout();
        benchmark::DoNotOptimize(pages.data());
        state.counters["pages"] = static_cast<double>(pages.size());
    }
}
BENCHMARK(LayoutOfAGroupedReport)->Unit(benchmark::kMillisecond);

void TimeToTheFirstPage(benchmark::State& state)
{
    for (auto _ : state) {
        auto fixture = groupedSales(kRows, rowsInMemory);
        const QImage first = report::pageImage(fixture->layout().front(), kScreenDotsPerInch);
        benchmark::DoNotOptimize(first.constBits());
    }
}
BENCHMARK(TimeToTheFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qem::testing::reportfixtures

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
