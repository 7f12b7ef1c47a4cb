#include "till/forecourt/host/protoini.h"

#include "platform/ini/inifile.h"

namespace qem {

InterfaceSection readInterfaceSection(int interfaceNumber)
{
    const IniFile file(ProtoIniName);
    const std::string section = "Interface" + std::to_string(interfaceNumber);
    InterfaceSection values;
    values.PumpType = file.readString(section, "PumpType");
    values.Port = file.readString(section, "Port");
    values.Enabled = file.readBool(section, "Enabled", false);
    values.BRate = file.readInteger(section, "BRate", values.BRate);
    return values;
}

std::optional<int> portIndexOf(std::string_view port)
{
    constexpr std::size_t DigitAt = 4;
    if (port.size() <= DigitAt || port[DigitAt] < '1' || port[DigitAt] > '9')
        return std::nullopt;
    return port[DigitAt] - '1';
}

}  // namespace qem
