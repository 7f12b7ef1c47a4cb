/*
 * Checks the interface kind, then the port, then the pump count, and throws at the first that does
 * not fit, so a station of another maker is reported as such before its port is looked at.
 */
#include "testing/simulators/common/simstation.h"

#include "common/comm/portsetting.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/protoini.h"

#include <algorithm>

namespace qem::testing::simulators::common {

namespace {

constexpr int simInterface = 1;

}  // namespace

StationLoop readStationLoop(std::string_view kind, std::string_view maker, int mostPumps)
{
    const till::forecourt::host::InterfaceSection section = till::forecourt::host::readInterfaceSection(simInterface);
    if (section.PumpType != kind)
        throw SimSetupError("interface 1 of Proto.Ini is no loop of " + std::string(maker) + " pumps (PumpType \"" +
                            section.PumpType + "\")");
    const auto port = comm::portFromSetting(section.Port);
    if (!port)
        throw SimSetupError("interface 1 of Proto.Ini names no port COM 1 to COM 8 (\"" + section.Port + "\")");
    const int pumpCount = till::core::tillSettingsFile().read(settings::qempos::Main::PumpNumber);
    if (pumpCount < 1)
        throw SimSetupError("C:\\QemPos\\QemPos.Ini [Main] PumpNumber names no pump");
    // The count is at least 1 here and is cut to what the loop can address: 20 pumps with a limit
    // of 16 give 16.
    return {*port, std::min(pumpCount, mostPumps)};
}

}  // namespace qem::testing::simulators::common
