#include "till/drivers/petrotec/bench/boxround.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "testing/simulators/common/threadcpu.h"
#include "till/core/tillsettingsfile.h"

#include <QCoreApplication>

#include <stdexcept>

namespace qem::till::drivers::petrotec::bench {

namespace {

const text::Currency benchPrice = text::Currency::fromDouble(12.34);
constexpr std::chrono::minutes roundBound{10};

}  // namespace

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
    pacer_.setHandOffRunner([this](forecourt::pacing::Pacer::HandedOff& work) {
        const auto start = testing::simulators::common::threadCpuTime();
        work.run();
        fileWriteCpu_ += testing::simulators::common::threadCpuTime() - start;
    });
    tables::CreateConfigData();
    tables::CreateTotalisers();
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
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
    run();
}

void BoxRound::runUntil(const std::function<bool()>& done, const char* what)
{
    const auto until = served_.now() + roundBound;
    while (!done()) {
        if (served_.now() > until)
            throw std::runtime_error(std::string("the round did not ") + what);
        QCoreApplication::processEvents();
    }
}

RoundCost BoxRound::run()
{
    const auto simulatorBefore = served_.simulatorCpu();
    // The box does not echo: the wire carries the box's bytes and the till's.
    const auto bytesBefore = served_.wireBytes() + served_.hostBytes();
    const auto writesBefore = fileWriteCpu_;
    const auto start = testing::simulators::common::threadCpuTime();

    for (int pump = 1; pump <= delivering_; ++pump)
        box_.pump(pump).liftNozzle(1);
    runUntil([&] {
        for (int pump = 1; pump <= delivering_; ++pump)
            if (!box_.pump(pump).authorised())
                return false;
        return true;
    }, "authorise every call");
    for (int pump = 1; pump <= delivering_; ++pump) {
        box_.pump(pump).deliver(litres_);
        box_.pump(pump).hangUp();
    }
    runUntil([&] {
        for (int pump = 1; pump <= delivering_; ++pump)
            if (!box_.pump(pump).saleRead())
                return false;
        return true;
    }, "take every sale");
    for (int pump = 1; pump <= delivering_; ++pump)
        box_.pump(pump).returnToIdle();
    for (int pump = 1; pump <= PumpCount; ++pump) {
        auto poll = driver_.Poll(pump);
        runUntil([&] { return poll.done(); }, "end a poll");
    }
    litres_ += 0.01;

    const auto spent = testing::simulators::common::threadCpuTime() - start;
    const auto simulator = served_.simulatorCpu() - simulatorBefore;
    return RoundCost{spent - simulator, fileWriteCpu_ - writesBefore,
                     served_.wireBytes() + served_.hostBytes() - bytesBefore};
}

}  // namespace qem::till::drivers::petrotec::bench
