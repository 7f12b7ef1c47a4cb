/*
 * Redirects a station port by writing the device path under the port's key in the serial ports ini
 * file.
 */
#include "testing/pty/ptyport.h"

#include "common/comm/portmap.h"

namespace qem::testing::pty {

void mapPort(comm::tPort port, const std::filesystem::path& device)
{
    settings::SerialPortsIniFile().write(portMapKey(port), device.string());
}

PtyPort::PtyPort(comm::tPort port) { mapPort(port, slavePath()); }

}  // namespace qem::testing::pty
