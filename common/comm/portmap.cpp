#include "common/comm/portmap.h"

#include "platform/paths/paths.h"

#include <string>

namespace qem {

const SettingKey<SerialPortsIni, std::string>& portMapKey(tPort port)
{
    return serialports::SerialPorts::COM(portNumber(port));
}

std::filesystem::path serialDevicePath(tPort port)
{
    const std::string mapped = SerialPortsIniFile().read(portMapKey(port));
    if (mapped.empty()) return "/dev/ttyS" + std::to_string(portNumber(port) - 1);
    return paths::resolve(mapped);
}

}  // namespace qem
