#include "testing/pty/ptyport.h"

#include "common/comm/portmap.h"

namespace qem::testing {

void mapPort(tPort port, const std::filesystem::path& device)
{
    SerialPortsIniFile().write(portMapKey(port), device.string());
}

PtyPort::PtyPort(tPort port) { mapPort(port, slavePath()); }

}  // namespace qem::testing
