/*
 * Sets up the 32 simulated pumps and the till's side to match, then measures the cost of polling
 * them all. The constructor connects both drivers and runs one unmeasured round. Deliveries are
 * optional: startDeliveries begins them, and keepDelivering adds fuel between rounds to the pumps
 * it started.
 */
#include "till/drivers/agw/bench/agwpollround.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

#include <stdexcept>

namespace qem::till::drivers::agw::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
constexpr int multiHoses = 4;

int hosesOf(int pump)
{
    return pump % 2 == 1 ? 1 : multiHoses;
}

}  // namespace

PollRound::PollRound()
    : driverOne_(contextOne_, shared_),
      driverTwo_(contextTwo_, shared_)
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
    for (int hose = 1; hose <= multiHoses; ++hose) {
        // Hose, tank and grade share one number, so hose 3 draws from tank 3, which holds grade 3.
        // Each simulated hose below gets the same price as its grade.
        drivers_.config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        drivers_.config.GradePrice[1][hose] = benchPrice;
    }
    for (int pump = 1; pump <= PumpCount; ++pump) {
        auto& simulated = loopOf(pump).addPump(pump, hosesOf(pump));
        drivers_.pumps[pump].PumpHoseCount = hosesOf(pump);
        for (int hose = 1; hose <= hosesOf(pump); ++hose) {
            simulated.setPrice(hose, benchPrice);
            drivers_.config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
        }
        domain::pumpfile::PumpFile(pump).apply(
            domain::pumpfile::PumpFileChanges().set(domain::pumpfile::pumpkeys::SaleOK, true));
    }
    driverOne_.Connect(static_cast<int>(comm::tPort::COM1));
    driverTwo_.Connect(static_cast<int>(comm::tPort::COM2));
    if (!driverOne_.portOpen() || !driverTwo_.portOpen())
        throw std::runtime_error("the loop ports did not open");
    // The first poll writes each pump's file once; rounds after it are the steady state.
    pollAll();
}

forecourt::driverkit::PumpDriver& PollRound::driverOf(int pump)
{
    // Pump 16 is the last on the first driver and 17 the first on the second. loopOf and servedOf
    // split at the same number and must stay in step with this.
    if (pump <= PumpCount / 2)
        return driverOne_;
    return driverTwo_;
}

void PollRound::poll(int pump)
{
    driverOf(pump).Poll(pump).result();
    // The frames that get no reply reach the pumps by the next pause, as on the line.
    servedOf(pump).sleepFor(testing::simulators::agw::ServeThreshold);
}

void PollRound::startDeliveries(int count)
{
    // The order matters: the poll after the lift is what authorises the pump, and fuel flows only
    // once that is confirmed. A pump left unauthorised throws, so a round is not measured with
    // fewer deliveries than asked for.
    for (int pump = 1; pump <= count; ++pump) {
        auto& simulated = loopOf(pump).pump(pump);
        simulated.liftNozzle();
        poll(pump);
        if (!simulated.authorised())
            throw std::runtime_error("pump " + std::to_string(pump) + " was not authorised");
        simulated.deliver(1.0);
        poll(pump);  // the delivery under way is marked in the pump's file
    }
    delivering_ = count;
}

void PollRound::keepDelivering()
{
    // Does nothing until startDeliveries has finished, as the count is still zero.
    for (int pump = 1; pump <= delivering_; ++pump)
        loopOf(pump).pump(pump).deliver(0.5);
}

RoundCost PollRound::pollAll()
{
    const auto hostBytes = [this] { return loopOne_.hostBytes() + loopTwo_.hostBytes(); };
    // The loops keep running totals, so the round's share is the difference: 1000 before and 1400
    // after adds 400 bytes to the cost.
    const auto hostBytesBefore = hostBytes();
    RoundCost cost = testing::simulators::common::measureRound({&loopOne_, &loopTwo_}, [this] {
        for (int pump = 1; pump <= PumpCount; ++pump)
            driverOf(pump).Poll(pump).result();
    });
    cost.wireBytes += hostBytes() - hostBytesBefore;
    return cost;
}

}  // namespace qem::till::drivers::agw::bench
