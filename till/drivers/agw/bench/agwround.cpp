/*
 * Sets up the till and the simulated pumps so that both start with the same hoses and prices, then
 * hands the round to the shared loop benchmark. setUp fills the price tables common to all pumps.
 * addPump then gives a simulated pump and its till entry the same hose count and links its hoses
 * to those tables.
 */
#include "till/drivers/agw/bench/agwround.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/agw/looptiming.h"

namespace qem::till::drivers::agw::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
constexpr int multiHoses = 4;

int hosesOf(int pump)
{
    return pump % 2 == 1 ? 1 : multiHoses;
}

}  // namespace

double AgwRound::wireSecondsPerByte()
{
    return kit::secondsPerByte(LoopBaud, LoopDataBits, LoopParity, LoopStopBits);
}

void AgwRound::setUp(forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    for (int hose = 1; hose <= multiHoses; ++hose) {
        drivers.config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        // SendHosePrice looks prices up at level 1, so the bench price has to stand there.
        drivers.config.GradePrice[1][hose] = benchPrice;
    }
}

void AgwRound::addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    auto& simulated = loop.addPump(pump, hosesOf(pump));
    drivers.pumps[pump].PumpHoseCount = hosesOf(pump);
    for (int hose = 1; hose <= hosesOf(pump); ++hose) {
        simulated.setPrice(hose, benchPrice);
        drivers.config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
    }
    // With SaleOK true, settleStatus sees no unread sale and leaves an idle pump Idle instead of
    // turning it into Money.
    domain::pumpfile::PumpFile(pump).apply(
        domain::pumpfile::PumpFileChanges().set(domain::pumpfile::pumpkeys::SaleOK, true));
}

kit::MakerRounds agwRounds()
{
    return kit::loopPollRounds<AgwRound>("AGW", 100);
}

}  // namespace qem::till::drivers::agw::bench
