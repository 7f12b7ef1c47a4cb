#pragma once
// This machine's serial port map SerialPorts.Ini as constants, one per key of serialportsini.def:
// `serialports::SerialPorts::COM1` is [SerialPorts] COM1. Read and write them through
// `SerialPortsIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct SerialPortsIni {
    static constexpr std::string_view path = "SerialPorts.Ini";
};

using SerialPortsIniFile = ini::SettingsFile<SerialPortsIni>;

namespace serialports {

#define QEM_SETTINGS_FILE SerialPortsIni
#define QEM_SETTINGS_DEF "common/settings/serialportsini.def"
#include "common/settings/settingconstants.inc"

namespace SerialPorts {
// The device of port COM<number>; std::out_of_range outside 1..8.
const ini::SettingKey<SerialPortsIni, std::string>& COM(int number);
}  // namespace SerialPorts

}  // namespace serialports
}  // namespace qem::settings
