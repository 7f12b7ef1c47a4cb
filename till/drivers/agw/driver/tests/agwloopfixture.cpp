/*
 * Sets up the till and the simulated pumps so that both agree, and gives tests their views of what
 * passed on the line. The constructor makes the tables and the sale trace's folder; addPump then
 * enters a pump in the simulator, the till's configuration and the pump file. hosesAsked looks at
 * the requests since the test began, while newWire moves a mark on and gives just the bytes since
 * its last call.
 */
#include "till/drivers/agw/driver/tests/agwloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/log/salelog.h"
#include "platform/paths/paths.h"
#include "tables/files.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>
#include <filesystem>

namespace qem::till::drivers::agw {

AgwLoopTest::AgwLoopTest()
{
    tables::CreateConfigData();
    tables::CreateTotalisers();
    std::filesystem::create_directories(paths::resolve(log::SaleLog::TillPath).parent_path());  // the sale trace's
    links.ShowPumpErrorCode = [this](int pump, int code) {
        errorCodes.push_back(std::to_string(pump) + ":" + std::to_string(code));
    };
}

testing::simulators::agw::SimulatedPump& AgwLoopTest::addPump(int pump, int hoses, text::Currency price)
{
    auto& simulated = loop.addPump(pump, hoses);
    pumps[pump].PumpHoseCount = hoses;
    for (int hose = 1; hose <= hoses; ++hose) {
        simulated.setPrice(hose, price);
        config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
        config.TankGrade[hose] = static_cast<std::int16_t>(hose);
        // Grades are common to the pumps: a second addPump with another price changes the till's
        // price for the first pump's hoses too.
        config.GradePrice[1][hose] = price;
    }
    // With SaleOK true no sale is awaited, so a pump starts without a delivery to take.
    domain::pumpfile::PumpFile(pump).apply(
        domain::pumpfile::PumpFileChanges().set(domain::pumpfile::pumpkeys::SaleOK, true));
    return simulated;
}

void AgwLoopTest::writeTillSettings(const std::string& text)
{
    station.writeFile(core::TillSettingsPath, text);
}

long AgwLoopTest::errorsWith(const std::string& text) const
{
    return std::count_if(errorLog.begin(), errorLog.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<int> AgwLoopTest::hosesAsked(int pump, Command command)
{
    std::vector<int> hoses;
    for (const Request& request : loop.pump(pump).requests())
        if (request.command == command)
            hoses.push_back(request.hose);
    return hoses;
}

Bytes AgwLoopTest::newWire()
{
    // This sleep serves the loop, so a frame written after the driver's last pause is counted too.
    clock.sleepFor(testing::simulators::agw::ServeThreshold);
    Bytes fresh(clock.wire.begin() + static_cast<std::ptrdiff_t>(wireSeen_), clock.wire.end());
    wireSeen_ = clock.wire.size();
    return fresh;
}

}  // namespace qem::till::drivers::agw
