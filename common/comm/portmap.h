#pragma once
// Where COM1 to COM8 live on this machine: section [SerialPorts] of "SerialPorts.Ini" in the
// Windows folder maps a port to a device (COM1=/dev/ttyUSB0); an unmapped port COMn is
// /dev/ttyS(n-1).

#include "common/comm/commtypes.h"

#include <filesystem>
#include <string>

namespace qem {

inline constexpr const char* PortMapFile = "SerialPorts.Ini";
inline constexpr const char* PortMapSection = "SerialPorts";

// "COM1" to "COM8": the port's key in the map.
std::string portMapKey(tPort port);

std::filesystem::path serialDevicePath(tPort port);

}  // namespace qem
