/*
 * Builds the simulated loop from the station's own settings. readSimLoop() takes the loop and port
 * from the interface section and then collects the matching pumps from the PumpConf table;
 * simulatedStation() turns that result into a running loop with its pumps. Settings that give no
 * usable loop, port or pump end in a SimSetupError.
 */
#include "testing/simulators/tokheim/traffic/simsetup.h"

#include "common/comm/portsetting.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/protoini.h"

#include <algorithm>
#include <memory>
#include <string>

namespace qem::testing::simulators::tokheim {

namespace {

constexpr int tokSimInterface = 1;
constexpr int tokMultiHoseType = 150;
constexpr int tokSingleHoseType = 156;

}  // namespace

// The loop is settled first because it decides which pump type is looked for in PumpConf.
SimLoop readSimLoop()
{
    namespace f = field::PumpConf;
    const till::forecourt::host::InterfaceSection section =
        till::forecourt::host::readInterfaceSection(tokSimInterface);
    SimLoop loop;
    if (section.PumpType == "Tokheim Direct A")
        loop.loop = Loop::A;
    else if (section.PumpType == "Tokheim Direct B")
        loop.loop = Loop::B;
    else
        throw common::SimSetupError("interface 1 of Proto.Ini is not a Tokheim loop (PumpType \"" + section.PumpType +
                                    "\")");
    const auto port = comm::portFromSetting(section.Port);
    if (!port)
        throw common::SimSetupError("interface 1 of Proto.Ini names no port COM 1 to COM 8 (\"" + section.Port + "\")");
    loop.port = *port;

    const std::string pumpType = loop.loop == Loop::A ? "Tokheim A" : "Tokheim B";
    // The configured count is capped at the last pump number the driver knows.
    const int pumpCount = std::min(till::core::tillSettingsFile().read(settings::qempos::Main::PumpNumber),
                                   qem::till::drivers::tokheim::LastPump);
    db::Table pumpConf("ConfigData", "PumpConf");
    pumpConf.open();
    for (int number = 1; number <= pumpCount; ++number) {
        // Numbers without a record, and pumps of another type, are passed over, so the list may
        // have gaps.
        if (!pumpConf.findKey({number}) || pumpConf.fieldByName(f::PumpType).asString() != pumpType) continue;
        const std::string region = pumpConf.fieldByName(f::Region).asString();
        const std::string comma = pumpConf.fieldByName(f::CommaLit).asString();
        const bool multiHose = pumpConf.fieldByName(f::NumberHose).asInteger() > 1;
        // front() on an empty string is undefined, so an empty code is passed on as a null
        // character.
        loop.pumps.push_back({number, multiHose ? tokMultiHoseType : tokSingleHoseType,
                              region.empty() ? '\0' : region.front(), comma.empty() ? '\0' : comma.front()});
    }
    if (loop.pumps.empty()) throw common::SimSetupError("PumpConf names no " + pumpType + " pump");
    return loop;
}

common::SimulatedStation simulatedStation()
{
    const SimLoop settings = readSimLoop();
    auto loop = std::make_unique<LoopSimulator>(settings.loop);
    common::SimulatedStation station;
    for (const PumpSetup& pump : settings.pumps) {
        // Throws std::invalid_argument when two configured pumps claim the same address; it is not
        // caught here.
        loop->addPump(pump);
        station.numbers.push_back(pump.number);
    }
    station.port = settings.port;
    // Taken before the move below, which empties the local pointer. The simulator itself stays
    // where it is, so this pointer is valid as long as station.loop owns it.
    station.pumps = loop.get();
    station.loop = std::move(loop);
    station.description = std::string("Tokheim pumps on loop ") + (settings.loop == Loop::A ? "A" : "B") + " (" +
                          std::to_string(station.numbers.size()) + ")";
    return station;
}

}  // namespace qem::testing::simulators::tokheim
