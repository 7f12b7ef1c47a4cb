/*
 * Builds the till's side and the simulated pumps' side of one loop from the same data, so that
 * both agree before a test starts. The constructor joins the driver's context to the rig's own
 * log, flags and panels, where tests look for results. addPump must come before settle, since
 * settle takes the dispenser type from the pump on the loop. Bytes sent are read from the serving
 * clock's record of the wire.
 */
#include "till/drivers/tokheim/driver/tests/tokloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>

namespace qem::till::drivers::tokheim {

TokheimRig::TokheimRig(Loop loopOf, forecourt::driverkit::SaleHandOver& sales)
    : loop(loopOf),
      clock(device, loop, loop.serveThreshold()),
      context{pumps,  config, settings, polling, sales, screen, links, clock, pacer,
              [this](const std::string& line) { errorLog.push_back(line); },
              {}}
{
    context.FirstPollCycle = &firstPollCycle;
    links.ShowToteFixPanel = [this](forecourt::driverkit::ToteFix kind) { panels.push_back(kind); };
    settings.PumpCount = 32;
    tables::CreateConfigData();
    tables::CreateTotalisers();
}

SimulatedPump& TokheimRig::addPump(const PumpSetup& setup, text::Currency price, bool priced)
{
    auto& simulated = loop.addPump(setup);
    auto& state = pumps[setup.number];
    state.PumpProtocol = loop.loop() == Loop::A ? LoopACode : LoopBCode;
    state.PumpHoseCount = simulated.layout().hoses();
    state.PumpRegion = setup.region;
    state.PumpCommaLit = setup.commaLit;
    for (int hose = 1; hose <= simulated.layout().hoses(); ++hose) {
        config.HoseTank[setup.number][hose] = static_cast<std::int16_t>(hose);
        config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        // Each hose costs 1.00 more than the one before, so a price taken from the wrong hose
        // shows up: from 12.34, hose 2 gets 13.34.
        config.GradePrice[1][hose] = price + text::Currency::fromDouble(hose - 1);
        config.GradeMaxDel[hose] = 80;
        if (priced)
            simulated.setPrice(config.GradePrice[1][hose], hose);
    }
    return simulated;
}

void TokheimRig::settle(int pump)
{
    auto& state = pumps[pump];
    state.PumpDispenserType = loop.pump(pump).setup().type;
    state.PumpPriceChange = false;
    state.PumpResetFlag = false;
}

void TokLoopTest::writeTillSettings(const std::string& text)
{
    station.writeFile(core::TillSettingsPath, text);
}

long TokheimRig::errorsWith(const std::string& text) const
{
    return std::count_if(errorLog.begin(), errorLog.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

Bytes TokheimRig::sentSince()
{
    // The record itself is never shortened; wireSeen_ marks how far earlier calls have read. The
    // first call therefore returns everything since the rig was built.
    Bytes sent(clock.wire.begin() + static_cast<std::ptrdiff_t>(wireSeen_), clock.wire.end());
    wireSeen_ = clock.wire.size();
    return sent;
}

}  // namespace qem::till::drivers::tokheim
