#include "common/comm/portmap.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <string>

namespace qem {

std::string portMapKey(tPort port) { return "COM" + std::to_string(portNumber(port)); }

std::filesystem::path serialDevicePath(tPort port)
{
    const std::string mapped = IniFile(PortMapFile).readString(PortMapSection, portMapKey(port));
    if (mapped.empty()) return "/dev/ttyS" + std::to_string(portNumber(port) - 1);
    return paths::resolve(mapped);
}

}  // namespace qem
