/*
 * Builds a forecourt once, in the constructor, and then times poll rounds over it. Each pump is
 * set up on both sides, as a simulated pump and as the till's own state, with matching hoses,
 * prices and totals, so that a lifted nozzle can be authorised. A pump's number alone picks its
 * loop, simulator and driver. Deliveries have to be started before the rounds that measure them,
 * and the pumps started are remembered for keepDelivering.
 */
#include "till/drivers/tokheim/bench/pollround.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/driverkit/totalisertests.h"

#include <stdexcept>

namespace qem::till::drivers::tokheim::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
// 5000 at 12.34 makes 61700.00, so the money total agrees with the volume total given to
// setTotals.
const text::Currency benchTotal = text::Currency::fromDouble(61700.00);

// Loop A alternates single-hose and multi-hose pumps; loop B the three models it drives.
int benchType(int pump)
{
    if (pump <= PollRound::PumpCount / 2)
        return pump % 2 == 0 ? 150 : 156;
    // Pump 17 leaves remainder 2 and is a 150, pump 18 a 153, pump 19 a 156.
    constexpr int loopBTypes[] = {153, 156, 150};
    return loopBTypes[pump % 3];
}

}  // namespace

PollRound::PollRound()
    : driverA_(contextA_, shared_),
      driverB_(contextB_, shared_)
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
    drivers_.settings.PumpCount = PumpCount;
    drivers_.settings.MaxDelGradesEnabled = true;
    for (int hose = 1; hose <= 4; ++hose) {
        drivers_.config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        drivers_.config.GradePrice[1][hose] = benchPrice;
        drivers_.config.GradeMaxDel[hose] = 100;
    }
    for (int pump = 1; pump <= PumpCount; ++pump) {
        auto& simulated = loopOf(pump).addPump({.number = pump, .type = benchType(pump)});
        auto& state = drivers_.pumps[pump];
        state.PumpProtocol = pump <= PumpCount / 2 ? 1 : 2;
        state.PumpHoseCount = simulated.layout().hoses();
        state.PumpRegion = '1';
        state.PumpCommaLit = '1';
        state.PumpDispenserType = simulated.setup().type;
        for (int hose = 1; hose <= simulated.layout().hoses(); ++hose) {
            drivers_.config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
            simulated.setPrice(benchPrice, hose);
            simulated.setTotals(hose, 5000.0, benchTotal);
            // The till's last sale total must equal the pump's own, or the first nozzle lift
            // counts as a variance and is not authorised.
            domain::pumpfile::PumpFile(pump).write(forecourt::driverkit::saleTotal(hose), benchTotal);
        }
    }
    driverA_.Connect(static_cast<int>(comm::tPort::COM1));
    driverB_.Connect(static_cast<int>(comm::tPort::COM2));
    // The first poll writes each pump's file once; rounds after it are the steady state.
    pollAll();
}

forecourt::driverkit::PumpDriver& PollRound::driverOf(int pump)
{
    if (pump <= PumpCount / 2)
        return driverA_;
    return driverB_;
}

void PollRound::poll(int pump)
{
    driverOf(pump).Poll(pump);
    // What a poll sent last reaches the pumps between two polls.
    if (pump <= PumpCount / 2)
        loopA_.sleepFor(testing::simulators::tokheim::LoopAServeThreshold);
    else
        loopB_.sleepFor(testing::simulators::tokheim::LoopBServeThreshold);
}

void PollRound::startDeliveries(int count)
{
    for (int at = 0; at < count; ++at) {
        // Even steps take loop A and odd ones loop B: 0, 1, 2, 3 give pumps 1, 17, 2, 18. Counts
        // above PumpCount would come back to pumps already started.
        const int pump = at % 2 == 0 ? 1 + at / 2 : PumpCount / 2 + 1 + at / 2;
        auto& simulated = loopOf(pump).pump(pump);
        simulated.liftNozzle();
        poll(pump);
        // The one poll after the lift has to authorise. Throwing here keeps a round with fewer
        // deliveries than asked from being measured.
        if (!simulated.authorised())
            throw std::runtime_error("pump " + std::to_string(pump) + " was not authorised");
        simulated.deliver(1.0);
        delivering_.push_back(pump);
    }
}

void PollRound::keepDelivering()
{
    for (const int pump : delivering_) loopOf(pump).pump(pump).deliver(0.5);
}

RoundCost PollRound::pollAll()
{
    // The counters run on from the start, so the round's share is the difference, added to the
    // bytes measureRound has counted.
    const auto hostBytes = [this] { return loopA_.hostBytes() + loopB_.hostBytes(); };
    const auto hostBytesBefore = hostBytes();
    RoundCost cost = testing::simulators::common::measureRound({&loopA_, &loopB_}, [this] {
        for (int pump = 1; pump <= PumpCount; ++pump) poll(pump);
    });
    cost.wireBytes += hostBytes() - hostBytesBefore;
    return cost;
}

}  // namespace qem::till::drivers::tokheim::bench
