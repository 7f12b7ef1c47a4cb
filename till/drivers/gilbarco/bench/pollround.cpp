/*
 * Builds a complete station with two simulated loops and polls it round by round. The constructor
 * writes tables and settings, adds the pumps, opens the ports and polls once, so a finished object
 * is ready to measure. A run with deliveries calls startDeliveries first, then keepDelivering
 * between rounds to move the pumps on, and pollAll for each measured round.
 */
#include "till/drivers/gilbarco/bench/pollround.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

#include <stdexcept>

namespace qem::till::drivers::gilbarco::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);

}  // namespace

// The drivers take the contexts and `shared_`, which the class declares before them and so
// constructs first; moving those members below the drivers would break this.
PollRound::PollRound()
    : driverA_(contextA_, shared_),
      driverB_(contextB_, shared_)
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
    drivers_.config.TankGrade[1] = 1;
    drivers_.config.GradePrice[1][1] = benchPrice;
    for (int pump = 1; pump <= PumpCount; ++pump) {
        auto& simulated = loopOf(pump).addPump(pump, true);
        simulated.setPrice(benchPrice);
        simulated.setTotalisers(5000.0, text::Currency::fromDouble(61700.00));
        drivers_.config.HoseTank[pump][1] = 1;
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                            .set(domain::pumpfile::pumpkeys::GilbarcoNew, true)
                                            .set(domain::pumpfile::pumpkeys::SaleOK, true));
    }
    driverA_.Connect(static_cast<int>(comm::tPort::COM1));
    driverB_.Connect(static_cast<int>(comm::tPort::COM2));
    // Without this check a closed port would only show up later, as polls that reach no pump.
    if (!driverA_.portOpen() || !driverB_.portOpen())
        throw std::runtime_error("the loop ports did not open");
    // The first poll writes each pump's file once; rounds after it are the steady state.
    pollAll();
}

forecourt::driverkit::PumpDriver& PollRound::driverOf(int pump)
{
    // Pump 16 is the last on loop A and 17 the first on loop B. loopOf splits at the same place
    // and must keep doing so, or a driver would poll pumps that sit on the other loop.
    if (pump <= PumpCount / 2)
        return driverA_;
    return driverB_;
}

void PollRound::startDeliveries(int count)
{
    for (int pump = 1; pump <= count; ++pump) {
        loopOf(pump).pump(pump).liftNozzle();
        driverOf(pump).Poll(pump);
        // A single poll after the nozzle is lifted must bring the authorisation. Stopping here
        // keeps a round from being reported as delivering while its pumps stand idle.
        if (loopOf(pump).pump(pump).status() != Status::PPay)
            throw std::runtime_error("pump " + std::to_string(pump) + " was not authorised");
        loopOf(pump).pump(pump).deliver(1.0);
    }
    // Set only once every pump has started, so a failure on the way leaves the earlier count in
    // force.
    delivering_ = count;
}

void PollRound::keepDelivering()
{
    // Does nothing before startDeliveries, as the count is then 0.
    for (int pump = 1; pump <= delivering_; ++pump)
        loopOf(pump).pump(pump).deliver(0.5);
}

RoundCost PollRound::pollAll()
{
    // Both loops are handed over because one round crosses them: pumps 1 to 16 are polled on the
    // first, then 17 to 32 on the second.
    return testing::simulators::common::measureRound({&loopA_, &loopB_}, [this] {
        for (int pump = 1; pump <= PumpCount; ++pump)
            driverOf(pump).Poll(pump);
    });
}

}  // namespace qem::till::drivers::gilbarco::bench
