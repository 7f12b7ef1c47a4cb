#pragma once
// Ports named in the settings as "COM 1" to "COM 8": the fifth character is the port's digit.

#include "common/comm/commtypes.h"

#include <optional>
#include <string_view>

namespace qem::comm {

// Nothing when the fifth character is missing or is not a digit of COM1 to COM8.
std::optional<tPort> portFromSetting(std::string_view text);

}  // namespace qem::comm
