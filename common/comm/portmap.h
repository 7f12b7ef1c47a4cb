#pragma once
// Where COM1 to COM8 live on this machine: SerialPorts.Ini (common/settings/serialportsini.def)
// maps a port to a device (COM1=/dev/ttyUSB0); an unmapped port COMn is /dev/ttyS(n-1).

#include "common/comm/commtypes.h"
#include "common/settings/serialportsini.h"

#include <filesystem>
#include <string>

namespace qem::comm {

// The port's key in the map, named as the port: [SerialPorts] COM1 to COM8.
const ini::SettingKey<settings::SerialPortsIni, std::string>& portMapKey(tPort port);

std::filesystem::path serialDevicePath(tPort port);

}  // namespace qem::comm
