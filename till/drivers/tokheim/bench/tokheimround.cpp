/*
 * Supplies the Tokheim part of a benchmark whose round loop lives in the shared kit: which pumps
 * exist, how they are set up, how long a loop rests and what a byte costs on the wire. setUp fills
 * what all pumps share, addPump makes one pump known to both the simulator and the till, and
 * tokheimRounds hands the class to the kit as a template argument.
 */
#include "till/drivers/tokheim/bench/tokheimround.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/tokheim/looptiming.h"
#include "till/forecourt/driverkit/totalisertests.h"

namespace qem::till::drivers::tokheim::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
const text::Currency benchTotal = text::Currency::fromDouble(61700.00);
constexpr int loopAPumps = TokheimRound::PumpCount / 2;

// Loop A alternates single-hose and multi-hose pumps; loop B the three models it drives.
int benchType(int pump)
{
    if (pump <= loopAPumps)
        return pump % 2 == 0 ? 150 : 156;
    constexpr int loopBTypes[] = {153, 156, 150};
    // Pump 17 leaves remainder 2 and is a 150, pump 18 a 153, pump 19 a 156.
    return loopBTypes[pump % 3];
}

}  // namespace

std::chrono::milliseconds TokheimRound::serveThreshold(kit::LoopSide side)
{
    return side == kit::LoopSide::A ? testing::simulators::tokheim::LoopAServeThreshold
                               : testing::simulators::tokheim::LoopBServeThreshold;
}

double TokheimRound::wireSecondsPerByte()
{
    // At 9600 baud a byte takes ten bits with its start and stop bit, about 1.04 ms.
    return kit::secondsPerByte(LoopBaud, LoopDataBits, LoopParity, LoopStopBits);
}

int TokheimRound::deliveringPump(int at)
{
    // Places 0 to 7 give pumps 1, 17, 2, 18, 3, 19, 4 and 20.
    return (at % 2 == 0 ? 1 : loopAPumps + 1) + at / 2;
}

void TokheimRound::setUp(forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    drivers.settings.PumpCount = PumpCount;
    drivers.settings.MaxDelGradesEnabled = true;
    for (int hose = 1; hose <= 4; ++hose) {
        drivers.config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        drivers.config.GradePrice[1][hose] = benchPrice;
        drivers.config.GradeMaxDel[hose] = 100;
    }
}

void TokheimRound::addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    auto& simulated = loop.addPump({.number = pump, .type = benchType(pump)});
    auto& state = drivers.pumps[pump];
    state.PumpProtocol = pump <= loopAPumps ? 1 : 2;
    state.PumpHoseCount = simulated.layout().hoses();
    state.PumpRegion = '1';
    state.PumpCommaLit = '1';
    state.PumpDispenserType = simulated.setup().type;
    for (int hose = 1; hose <= simulated.layout().hoses(); ++hose) {
        // Hose, tank and grade share one number, so hose 3 draws on tank 3 and sells grade 3.
        drivers.config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
        simulated.setPrice(benchPrice, hose);
        simulated.setTotals(hose, 5000.0, benchTotal);
        // The same total as the pump's own, since a lifted nozzle is checked against it.
        domain::pumpfile::PumpFile(pump).write(forecourt::driverkit::saleTotal(hose), benchTotal);
    }
}

kit::MakerRounds tokheimRounds()
{
    return kit::loopPollRounds<TokheimRound>("Tokheim", 100);
}

}  // namespace qem::till::drivers::tokheim::bench
