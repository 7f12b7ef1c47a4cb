#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "common/comm/portsetting.h"
#include "platform/ini/inifile.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/protoini.h"
#include "till/forecourt/pumpfile.h"

#include <algorithm>
#include <memory>

namespace qem::testing::gilbarco {

namespace {

constexpr int kSimInterface = 1;
constexpr int kPumpsOnOneLoop = 16;

}  // namespace

SimLoop readSimLoop()
{
    const InterfaceSection section = readInterfaceSection(kSimInterface);
    if (section.PumpType != "Gilbarco")
        throw SimSetupError("interface 1 of Proto.Ini is not a Gilbarco loop (PumpType \"" + section.PumpType + "\")");
    const auto port = portFromSetting(section.Port);
    if (!port) throw SimSetupError("interface 1 of Proto.Ini names no port COM 1 to COM 8 (\"" + section.Port + "\")");

    const int pumpCount = tillSettingsFile().read(qempos::Main::PumpNumber);
    if (pumpCount < 1) throw SimSetupError("C:\\QemPos\\QemPos.Ini [Main] PumpNumber names no pump");
    SimLoop loop{*port, {}};
    for (int number = 1; number <= std::min(pumpCount, kPumpsOnOneLoop); ++number)
        loop.pumps.push_back({number, PumpFile(number).read(pumpkeys::GilbarcoNew)});
    return loop;
}

void addPumps(LoopSimulator& loop, const SimLoop& settings)
{
    for (const SimPump& pump : settings.pumps) loop.addPump(pump.number, pump.newFormat);
}

SimulatedStation simulatedStation()
{
    const SimLoop settings = readSimLoop();
    auto loop = std::make_unique<LoopSimulator>();
    addPumps(*loop, settings);
    SimulatedStation station;
    station.port = settings.port;
    station.pumps = loop.get();
    station.loop = std::move(loop);
    for (const SimPump& pump : settings.pumps) station.numbers.push_back(pump.number);
    station.description = "Gilbarco pumps 1 to " + std::to_string(station.numbers.size());
    return station;
}

}  // namespace qem::testing::gilbarco
