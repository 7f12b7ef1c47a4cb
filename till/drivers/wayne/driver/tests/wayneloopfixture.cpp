/*
 * Builds a small station for the driver tests: empty tables, one port, and pumps that exist both
 * in the till's state and on the simulated loop. Tests add pumps, act on the simulated side, poll,
 * then look at the stored rows. The two sides must describe a pump alike, or its replies would be
 * misread.
 */
#include "till/drivers/wayne/driver/tests/wayneloopfixture.h"

#include "till/drivers/wayne/driver/tests/hostpoll.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::drivers::wayne {

WayneLoopTest::WayneLoopTest()
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
    tables::CreateToteHist();
    tables::CreateTempData();
    tables::CreateToteLog();
    config.InterfacePort[LoopInterface] = LoopPort;
    settings.SaleStackLimit = 2;
}

SimulatedPump& WayneLoopTest::addPump(int pump, int code, text::Currency price, int hoses)
{
    const auto family = familyOfProtocol(code).value();
    auto& simulated = loop.addPump(pump, family, hoses, {'1', 'A'});
    auto& state = pumps[pump];
    state.PumpProtocol = code;
    state.PumpHoseCount = hoses;
    state.PumpInterface = LoopInterface;
    state.PumpCommaLit = '1';
    state.PumpRegion = 'A';
    // Makes the pump's first poll send its prices, so tests poll once before they lift a nozzle.
    state.PumpPriceChange = true;
    for (int hose = 1; hose <= hoses; ++hose) {
        config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
        config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        // Hose 3 of a pump priced at 10 costs 12.
        config.GradePrice[1][hose] = price + text::Currency::fromUnits(hose - 1);
    }
    return simulated;
}

void WayneLoopTest::writeTillSettings(const std::string& text)
{
    station.writeFile(core::TillSettingsPath, text);
}

void WayneLoopTest::poll(int pump)
{
    const auto polled = pollAsTheHost(family, pumps[pump], pump, LoopPort);
    ASSERT_TRUE(polled.done());
}

double WayneLoopTest::totaliseField(int pump, db::FieldName field)
{
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    // -1 means the pump has no row, which a stored 0 must not be confused with.
    return totalise.findKey({pump}) ? totalise.fieldByName(field).asFloat() : -1;
}

}  // namespace qem::till::drivers::wayne
