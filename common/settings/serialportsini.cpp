/*
 * Finds the key of a COM port by its number and includes the shared definitions with the macros
 * set for SerialPorts.Ini.
 */
#include "common/settings/serialportsini.h"

#include "common/settings/numberedsettings.h"

#include <array>

namespace qem::settings::serialports {

const ini::SettingKey<SerialPortsIni, std::string>& SerialPorts::COM(int number)
{
    // Eight keys make the range 1 to 8; number 3 takes index 2, COM3.
    return numberedKey(std::to_array({&COM1, &COM2, &COM3, &COM4, &COM5, &COM6, &COM7, &COM8}), number);
}

#define QEM_SETTINGS_FILE SerialPortsIni
#define QEM_SETTINGS_DEF "common/settings/serialportsini.def"
#define QEM_SETTINGS_NAMESPACE "serialports"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::serialports
