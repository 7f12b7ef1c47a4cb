/*
 * Finds the device behind a port: a mapped path goes through paths::resolve(), and an empty entry
 * falls back to numbering from zero, so COM3 becomes /dev/ttyS2.
 */
#include "common/comm/portmap.h"

#include "platform/paths/paths.h"

#include <string>

namespace qem::comm {

const ini::SettingKey<settings::SerialPortsIni, std::string>& portMapKey(tPort port)
{
    return settings::serialports::SerialPorts::COM(portNumber(port));
}

std::filesystem::path serialDevicePath(tPort port)
{
    const std::string mapped = settings::SerialPortsIniFile().read(portMapKey(port));
    if (mapped.empty()) return "/dev/ttyS" + std::to_string(portNumber(port) - 1);
    return paths::resolve(mapped);
}

}  // namespace qem::comm
