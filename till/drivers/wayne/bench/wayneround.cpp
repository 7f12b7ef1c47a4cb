/*
 * Supplies the Wayne part of a shared poll benchmark: the station's settings, the description of
 * each pump and the poll of one pump. setUp fills in the ports and the price that the pumps refer
 * to, addPump enters a pump in both the driver state and its simulator, and poll picks the driver
 * family by loop side. wayneRounds hands the whole to the generic round runner.
 */
#include "till/drivers/wayne/bench/wayneround.h"

#include "tables/files.h"
#include "till/drivers/wayne/driver/tests/hostpoll.h"
#include "till/drivers/wayne/linetiming.h"

namespace qem::till::drivers::wayne::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);

int protocolOf(int pump)
{
    if (pump <= 8)
        return DirCode;
    if (pump <= 12)
        return IGemCode;
    if (pump <= 16)
        return M70Code;
    return pump <= 24 ? DirBCode : IGemBCode;
}

}  // namespace

double WayneRound::wireSecondsPerByte()
{
    return kit::secondsPerByte(LineBaud, LineDataBits, LineParity, LineStopBits);
}

void WayneRound::setUp(forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    tables::CreateTempData();
    tables::CreateToteLog();
    drivers.settings.SaleStackLimit = 2;
    drivers.config.TankGrade[1] = 1;
    // addPump ties hose 1 of each pump to tank 1, and tank 1 holds grade 1, so one price is
    // enough.
    drivers.config.GradePrice[1][1] = benchPrice;
    drivers.config.InterfacePort[1] = static_cast<int>(comm::tPort::COM1);
    drivers.config.InterfacePort[2] = static_cast<int>(comm::tPort::COM2);
}

void WayneRound::addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers)
{
    const int code = protocolOf(pump);
    auto& state = drivers.pumps[pump];
    state.PumpProtocol = code;
    state.PumpHoseCount = 1;
    // Pumps 1 to 16 belong to the first port, in step with the codes from protocolOf; poll must be
    // given side A for them and side B for the rest.
    state.PumpInterface = pump <= 16 ? 1 : 2;
    state.PumpCommaLit = '1';
    state.PumpRegion = 'A';
    state.PumpPriceChange = true;
    drivers.config.HoseTank[pump][1] = 1;
    // The totals match the bench price: 5000 litres at 12.34 are 61700.00.
    loop.addPump(pump, familyOfProtocol(code).value())
        .setTotalisers(1, 5000.0, text::Currency::fromDouble(61700.00));
}

forecourt::pacing::Task<> WayneRound::poll(int pump, kit::LoopSide side)
{
    const bool firstPort = side == kit::LoopSide::A;
    // The task is handed on, not awaited here, so the caller has to await it.
    return pollAsTheHost(firstPort ? familyA_ : familyB_, pumps_[pump], pump,
                         static_cast<int>(firstPort ? comm::tPort::COM1 : comm::tPort::COM2));
}

kit::MakerRounds wayneRounds()
{
    return kit::loopPollRounds<WayneRound>("Wayne", 100);
}

}  // namespace qem::till::drivers::wayne::bench
