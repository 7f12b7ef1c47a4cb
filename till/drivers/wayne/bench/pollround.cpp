/*
 * Sets up simulated pumps on two ports and polls them in timed rounds. The constructor creates the
 * tables and settings, describes each pump to both the drivers and its simulator, and runs one
 * round so that the prices are out before anything is measured. startDeliveries then puts the
 * first pumps into delivery, and keepDelivering adds fuel to just those between rounds. Driver
 * errors collect in the shared log, which errors() filters.
 */
#include "till/drivers/wayne/bench/pollround.h"

#include "tables/files.h"
#include "till/drivers/wayne/driver/tests/hostpoll.h"
#include "till/core/tillsettingsfile.h"

#include <stdexcept>

namespace qem::till::drivers::wayne::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
// The split between the ports has to match protocolOf, which gives the second port's codes from
// pump 17 on.
constexpr int secondPortFirstPump = 17;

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

PollRound::PollRound() : familyA_(contextA_), familyB_(contextB_)
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
    tables::CreateTempData();
    tables::CreateToteLog();
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
    drivers_.settings.SaleStackLimit = 2;
    // Hose 1 of each pump draws on tank 1, which holds grade 1, so this single price serves the
    // whole forecourt.
    drivers_.config.TankGrade[1] = 1;
    drivers_.config.GradePrice[1][1] = benchPrice;
    drivers_.config.InterfacePort[1] = static_cast<int>(comm::tPort::COM1);
    drivers_.config.InterfacePort[2] = static_cast<int>(comm::tPort::COM2);
    for (int pump = 1; pump <= PumpCount; ++pump) {
        const int code = protocolOf(pump);
        auto& state = drivers_.pumps[pump];
        state.PumpProtocol = code;
        state.PumpHoseCount = 1;
        state.PumpInterface = pump < secondPortFirstPump ? 1 : 2;
        state.PumpCommaLit = '1';
        state.PumpRegion = 'A';
        // Makes the pump's first idle poll download its price; the driver clears the flag once the
        // price is sent.
        state.PumpPriceChange = true;
        drivers_.config.HoseTank[pump][1] = 1;
        auto& simulated = simulatorOf(pump).addPump(pump, familyOfProtocol(code).value());
        // 5000 litres at 12.34 come to 61700.00, so the two totals agree with the bench price.
        simulated.setTotalisers(1, 5000.0, text::Currency::fromDouble(61700.00));
    }
    // The first round sends the prices; rounds after it are the steady state.
    pollAll();
    // What the first round logged belongs to the setup, so errors() starts from an empty log.
    drivers_.errorLog.clear();
}

testing::simulators::wayne::LoopSimulator& PollRound::simulatorOf(int pump)
{
    return pump < secondPortFirstPump ? simulatorA_ : simulatorB_;
}

void PollRound::poll(int pump)
{
    // PumpInterface was set from the same boundary that simulatorOf uses, so the driver family
    // polled here talks to the loop that holds the pump.
    const forecourt::PumpState& state = drivers_.pumps[pump];
    const bool firstPort = state.PumpInterface == 1;
    pollAsTheHost(firstPort ? familyA_ : familyB_, state, pump,
                  static_cast<int>(firstPort ? comm::tPort::COM1 : comm::tPort::COM2));
}

void PollRound::startDeliveries(int count)
{
    for (int pump = 1; pump <= count; ++pump) {
        auto& simulated = simulatorOf(pump).pump(pump);
        simulated.liftNozzle();
        // The poll has to come between lifting and delivering: it is what lets the till see the
        // call and authorise the pump.
        poll(pump);
        if (!simulated.authorised())
            throw std::runtime_error("pump " + std::to_string(pump) + " was not authorised");
        simulated.deliver(1.0);
    }
    // Set after the loop, so a pump that is refused leaves the earlier count in place.
    delivering_ = count;
}

void PollRound::keepDelivering()
{
    for (int pump = 1; pump <= delivering_; ++pump)
        simulatorOf(pump).pump(pump).deliver(0.5);
}

RoundCost PollRound::pollAll()
{
    return testing::simulators::common::measureRound({&loopA_, &loopB_}, [this] {
        for (int pump = 1; pump <= PumpCount; ++pump)
            poll(pump);
    });
}

std::vector<std::string> PollRound::errors() const
{
    std::vector<std::string> errors;
    // A find that must succeed at position 0 is a prefix test; the same words further along a line
    // do not hide it.
    for (const std::string& line : drivers_.errorLog)
        if (line.rfind("Liters - ", 0) != 0)
            errors.push_back(line);
    return errors;
}

}  // namespace qem::till::drivers::wayne::bench
