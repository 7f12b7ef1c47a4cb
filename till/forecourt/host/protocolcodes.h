#pragma once
// The thirteen protocol codes of PumpConf's PumpType. Which driver polls a code, and how, is its
// family's (driverregistry.h).

#include <string_view>

namespace qem::till::forecourt::host {

inline constexpr int NoProtocol = 0;
inline constexpr int FirstProtocol = 1;
inline constexpr int LastProtocol = 13;

// The code of a PumpType text; NoProtocol when it matches none (case and blanks count).
int protocolCode(std::string_view pumpType);
// The PumpType text of codes 1..13; empty for any other number.
std::string_view pumpTypeOf(int code);

}  // namespace qem::till::forecourt::host
