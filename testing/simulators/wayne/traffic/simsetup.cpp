/*
 * Turns the station's settings into a simulated pump line. readSimLine() loads the till settings
 * and the pump table, keeps the pumps whose protocol code belongs to a Wayne family, and takes the
 * port of the first of them as the port of the line. simulatedStation() then fills one loop with
 * those pumps and hands it over with the port and the pump numbers.
 */
#include "testing/simulators/wayne/traffic/simsetup.h"

#include "common/comm/portsetting.h"
#include "common/settings/protoini.h"
#include "till/core/settings/tillsettings.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configloader.h"
#include "till/forecourt/host/protoini.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace qem::testing::simulators::wayne {

namespace {

// The codes of the first Direct port, where M70 pumps may share the line.
std::optional<Family> firstPortFamily(int protocol)
{
    switch (protocol) {
    case 5: return Family::Direct;
    case 9: return Family::IGem;
    case 6:
    case 7: return Family::M70;
    default: return std::nullopt;
    }
}

// Gives nothing both for an interface number outside the known sections and for a section whose
// Port names no port; the caller treats the two alike.
std::optional<comm::tPort> interfacePort(int interface)
{
    if (interface < 1 || interface > settings::proto::Interface::count)
        return std::nullopt;
    return comm::portFromSetting(till::forecourt::host::readInterfaceSection(interface).Port);
}

}  // namespace

SimLine readSimLine()
{
    auto file = till::core::tillSettingsFile();
    till::core::settings::TillSettings settings;
    loadTillSettings(file, settings);
    till::forecourt::PumpStates pumps{};
    till::forecourt::host::LoadPumpTable(pumps, settings, {});
    till::forecourt::host::LoadPumpRegions(pumps, settings);

    std::optional<SimLine> line;
    for (int number = 1; number <= std::min(settings.PumpCount, static_cast<int>(domain::pumpfile::MaxPumps));
         ++number) {
        const till::forecourt::PumpState& pump = pumps[number];
        const auto family = firstPortFamily(pump.PumpProtocol);
        if (!family)
            continue;
        const auto port = interfacePort(pump.PumpInterface);
        // Checked for each Wayne pump, also after the line's port is settled, so one bad interface
        // stops the set-up. Pumps of other protocols were skipped above and cannot cause it.
        if (!port)
            throw common::SimSetupError("pump " + std::to_string(number) + "'s interface " +
                                std::to_string(pump.PumpInterface) + " names no port COM 1 to COM 8 in Proto.Ini");
        if (!line)
            line = SimLine{*port, {}};
        if (*port != line->port)
            continue;
        // A hose count of 0 becomes 1 and a count of 5 becomes 3, which keeps it in the range
        // SimulatedPump accepts.
        line->pumps.push_back({number, *family, std::clamp(pump.PumpHoseCount, 1, MostHoses),
                               {pump.PumpCommaLit, pump.PumpRegion}});
    }
    if (!line)
        throw common::SimSetupError("no pump of C:\\QemPos\\ConfigData PumpConf is a Wayne Dir, iGem or M70 pump");
    return *line;
}

common::SimulatedStation simulatedStation()
{
    const SimLine settings = readSimLine();
    auto loop = std::make_unique<LoopSimulator>();
    common::SimulatedStation station;
    station.port = settings.port;
    for (const SimPump& pump : settings.pumps) {
        loop->addPump(pump.number, pump.family, pump.hoses, pump.counting);
        station.numbers.push_back(pump.number);
    }
    // The raw pointer must be taken before the move empties loop; the object itself stays where it
    // is, owned by station.loop.
    station.pumps = loop.get();
    station.loop = std::move(loop);
    station.description = std::to_string(settings.pumps.size()) + " Wayne pumps on one line";
    return station;
}

}  // namespace qem::testing::simulators::wayne
