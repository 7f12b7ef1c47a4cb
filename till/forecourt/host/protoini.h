#pragma once
// The interface file Proto.Ini (common/settings/protoini.def), written by the configuration
// program: one section Interface1 .. Interface4 per serial interface.

#include <optional>
#include <string>
#include <string_view>

namespace qem::till::forecourt::host {

struct InterfaceSection {
    std::string PumpType;  // the interface kind
    std::string Port;      // "COM 1" .. "COM 8"
    bool Enabled = false;
    int BRate = 0;
};

// Interface 1 .. 4, std::out_of_range outside. Throws IniError when the file exists but cannot be read.
InterfaceSection readInterfaceSection(int interfaceNumber);

// The port index of a Port text: the digit in its fifth character less one ("COM 1" gives 0);
// nothing when that character is missing or not a digit 1..9.
std::optional<int> portIndexOf(std::string_view port);

}  // namespace qem::till::forecourt::host
