/*
 * Sets up the shared ground of the loop tests: database tables first, then pumps that exist both
 * in the simulator and in the till's configuration and pump file. The counting helpers look at
 * what a poll left behind in the error log and on the standing clock.
 */
#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::drivers::gilbarco {

GilLoopTest::GilLoopTest()
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
}

testing::simulators::gilbarco::SimulatedPump& GilLoopTest::addPump(int pump, text::Currency price, bool newFormat)
{
    auto& simulated = loop.addPump(pump, newFormat);
    simulated.setPrice(price);
    // Each pump added draws from the same tank and grade, so a second call replaces the price of
    // the first pump too.
    config.HoseTank[pump][1] = 1;
    config.TankGrade[1] = 1;
    config.GradePrice[1][1] = price;
    // The till must know the same format as the simulated pump, or the two would disagree on the
    // blocks.
    domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                        .set(domain::pumpfile::pumpkeys::GilbarcoNew, newFormat)
                                        .set(domain::pumpfile::pumpkeys::SaleOK, true));
    return simulated;
}

void GilLoopTest::writeTillSettings(const std::string& text)
{
    station.writeFile(core::TillSettingsPath, text);
}

long GilLoopTest::errorsWith(const std::string& text) const
{
    return std::count_if(errorLog.begin(), errorLog.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

long GilLoopTest::pausesOf(std::chrono::milliseconds duration) const
{
    const auto pauses = clock.manual.sleeps();
    return std::count(pauses.begin(), pauses.end(), duration);
}

}  // namespace qem::till::drivers::gilbarco
