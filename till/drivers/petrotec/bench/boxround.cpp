/*
 * Runs the PetroTec driver against a simulated box and measures the cost of whole rounds. The
 * constructor sets up the station, opens the port and runs one unmeasured round; run() then
 * measures the same deliverAndPoll. Within a round, runUntil serves the event loop until every
 * delivering pump has reached the awaited state, and only then does the next step begin.
 */
#include "till/drivers/petrotec/bench/boxround.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/petrotec/linetiming.h"
#include "till/forecourt/driverkit/bench/measureround.h"

#include <QCoreApplication>

#include <stdexcept>

namespace qem::till::drivers::petrotec::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
constexpr std::chrono::minutes roundBound{10};

}  // namespace

// The driver sets this mark in the pump's file when a delivery starts, so it tells whether a sale
// is still pending.
bool ResettingSales::ReadPumpSale(int pump)
{
    return domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::IdleToDisp);
}

forecourt::pacing::Task<> ResettingSales::CommitSale(int pump)
{
    domain::pumpfile::PumpFile(pump).resetAfterSale();
    co_return;
}

BoxRound::BoxRound(int delivering) : delivering_(delivering), driver_(parts_.context, {})
{
    // Set before the driver connects, so that work handed off in the first round already runs
    // through fileWrites_, the timer that run() gives to measureRound.
    pacer_.setHandOffRunner([this](forecourt::pacing::Pacer::HandedOff& work) { fileWrites_.run(work); });
    tables::CreateConfigData();
    tables::CreateTotalisers();
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
    // Hose 1 of every pump leads through tank 1 to grade 1 and its price. The driver sends no
    // authorisation when the price gives no text, and the round would then wait until runUntil
    // throws.
    auto& config = parts_.config;
    config.TankGrade[1] = 1;
    config.GradePrice[1][1] = benchPrice;
    for (int pump = 1; pump <= PumpCount; ++pump) {
        box_.addPump(pump);
        config.HoseTank[pump][1] = 1;
        parts_.pumps[pump].PumpRegion = 'A';
        parts_.pumps[pump].PumpCommaLit = '1';
    }
    driver_.Connect(static_cast<int>(comm::tPort::COM1));
    if (!driver_.portOpen())
        throw std::runtime_error("the box's port did not open");
    // The first round writes each pump's file once; rounds after it are the steady state.
    deliverAndPoll();
}

void BoxRound::runUntil(const std::function<bool()>& done, const char* what)
{
    // The bound is measured on the served loop's clock. The condition is tested before the
    // deadline, so a step that has just finished still counts.
    const auto until = served_.now() + roundBound;
    while (!done()) {
        if (served_.now() > until)
            throw std::runtime_error(std::string("the round did not ") + what);
        QCoreApplication::processEvents();
    }
}

forecourt::driverkit::bench::RoundCost BoxRound::run()
{
    namespace kit = forecourt::driverkit::bench;
    // The box does not echo: the wire carries the box's bytes and the till's.
    const kit::RoundWire wire{{&served_},
                              kit::LoopEcho::HostBytesNotEchoed,
                              kit::secondsPerByte(LineBaud, LineDataBits, LineParity, LineStopBits)};
    return kit::measureRound(wire, fileWrites_, [this] { deliverAndPoll(); });
}

// Taking the state as a member pointer lets one loop serve both waits, authorised and saleRead.
// With no delivering pump it holds at once.
bool BoxRound::everyDelivering(bool (BoxPump::*holds)() const)
{
    for (int pump = 1; pump <= delivering_; ++pump)
        if (!(box_.pump(pump).*holds)())
            return false;
    return true;
}

void BoxRound::deliverAndPoll()
{
    // All nozzles are lifted before any wait, so the calls stand at the box together instead of
    // one after the other.
    for (int pump = 1; pump <= delivering_; ++pump)
        box_.pump(pump).liftNozzle(1);
    runUntil([this] { return everyDelivering(&BoxPump::authorised); }, "authorise every call");
    for (int pump = 1; pump <= delivering_; ++pump) {
        box_.pump(pump).deliver(litres_);
        box_.pump(pump).hangUp();
    }
    runUntil([this] { return everyDelivering(&BoxPump::saleRead); }, "take every sale");
    for (int pump = 1; pump <= delivering_; ++pump)
        box_.pump(pump).returnToIdle();
    for (int pump = 1; pump <= PumpCount; ++pump) {
        // The poll stays in this variable while the event loop carries it on, and it must be done
        // before the next pump's poll starts.
        auto poll = driver_.Poll(pump);
        runUntil([&] { return poll.done(); }, "end a poll");
    }
    // Successive rounds deliver different volumes: 10.00 litres in the constructor's round, 10.01
    // in the next.
    litres_ += 0.01;
}

forecourt::driverkit::bench::MakerRounds petrotecRounds()
{
    return {.maker = "PetroTec",
            .forecourt = [](int delivering) { return std::make_unique<BoxRound>(delivering); },
            .delivering = {8},
            .rounds = 20};
}

}  // namespace qem::till::drivers::petrotec::bench
