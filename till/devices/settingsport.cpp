/*
 * Parses the setting before touching comm, so a text without a port leaves its Port unchanged.
 */
#include "till/devices/settingsport.h"

#include "common/comm/portsetting.h"

namespace qem::till::devices {

bool connectSettingPort(comm::TComm& comm, std::string_view portSetting)
{
    const auto port = comm::portFromSetting(portSetting);
    if (!port) return false;
    comm.Port = *port;
    return comm.Connect();
}

}  // namespace qem::till::devices
