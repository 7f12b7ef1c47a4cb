/*
 * Supplies the Gilbarco part of the shared poll benchmark: the till's configuration, the simulated
 * pumps and the wire time of a byte. The till finds a pump's price along a chain that setUp and
 * addPump build together: hose 1 to tank 1, tank 1 to grade 1, grade 1 to its price.
 */
#include "till/drivers/gilbarco/bench/gilbarcoround.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/gilbarco/looptiming.h"

namespace qem::till::drivers::gilbarco::bench {

namespace {

// Used for the till's grade and for the simulated pump alike, so both sides start with the same
// price.
const text::Currency benchPrice = text::Currency::fromDouble(12.34);

}  // namespace

double GilbarcoRound::wireSecondsPerByte()
{
    return kit::secondsPerByte(DriverBaud, 8, LoopParity, comm::tStopBits::s10);
}

void GilbarcoRound::setUp(forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    drivers.config.TankGrade[1] = 1;
    drivers.config.GradePrice[1][1] = benchPrice;
}

void GilbarcoRound::addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    auto& simulated = loop.addPump(pump, true);
    simulated.setPrice(benchPrice);
    simulated.setTotalisers(5000.0, text::Currency::fromDouble(61700.00));
    drivers.config.HoseTank[pump][1] = 1;
    // This goes to the pump's own file rather than to `drivers.config`, so the station's files
    // must be in place before a pump is added.
    domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                               .set(domain::pumpfile::pumpkeys::GilbarcoNew, true)
                                               .set(domain::pumpfile::pumpkeys::SaleOK, true));
}

kit::MakerRounds gilbarcoRounds()
{
    return kit::loopPollRounds<GilbarcoRound>("Gilbarco", 200);
}

}  // namespace qem::till::drivers::gilbarco::bench
