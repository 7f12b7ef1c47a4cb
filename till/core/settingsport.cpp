/*
 * Connects a port named by its setting text; comm stays untouched when none is named.
 */
#include "till/core/settingsport.h"

#include "common/comm/portsetting.h"

namespace qem {

bool connectSettingPort(TComm& comm, std::string_view portSetting)
{
    const auto port = portFromSetting(portSetting);
    if (!port) return false;
    comm.Port = *port;
    return comm.Connect();
}

}  // namespace qem
