#include "testing/pty/ptyport.h"

#include "common/comm/portmap.h"
#include "platform/ini/inifile.h"

namespace qem::testing {

void mapPort(tPort port, const std::filesystem::path& device)
{
    IniFile(PortMapFile).writeString(PortMapSection, portMapKey(port), device.string());
}

PtyPort::PtyPort(tPort port) { mapPort(port, slavePath()); }

}  // namespace qem::testing
