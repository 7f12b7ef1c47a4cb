// The driver benchmark: every maker's forecourt side by side, per round the host's CPU time
// beside the time the round's bytes need on the wire (the goal: the host's share stays under 5%),
// and the same without the pump file writes the till's pacer runs on its own thread; and how long
// the forecourt holds the till's main thread (Gilbarco's stall round).

#include "till/drivers/agw/bench/agwround.h"
#include "till/drivers/gilbarco/bench/gilbarcoround.h"
#include "till/drivers/gilbarco/bench/stallbenchmark.h"
#include "till/drivers/petrotec/bench/boxround.h"
#include "till/drivers/tokheim/bench/tokheimround.h"
#include "till/drivers/wayne/bench/wayneround.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // The PetroTec driver's receive timer and the stall round run on the event loop.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    namespace drivers = qem::till::drivers;
    for (const auto& maker : {drivers::agw::bench::agwRounds(), drivers::gilbarco::bench::gilbarcoRounds(),
                              drivers::petrotec::bench::petrotecRounds(), drivers::tokheim::bench::tokheimRounds(),
                              drivers::wayne::bench::wayneRounds()})
        qem::till::forecourt::driverkit::bench::registerRounds(maker);
    drivers::gilbarco::bench::registerStallRound();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
