#pragma once
// The three pump families on the Wayne line. They share the frame and the address byte; they
// differ in the volume divisor, the totaliser selectors, the authorise byte, the price unit, the
// status codes and, for iGem, sale values asked of the pump.

#include <optional>

namespace qem::till::drivers::wayne {

enum class Family {
    Direct,  // protocol codes 5 "Wayne Dir" and 11 "Wayne DirB"
    IGem,    // protocol codes 9 "Wayne IGem" and 12 "WayneIGemB"
    M70,     // protocol codes 6 "Wayne M70" and 7 "WayneM70D"
};

// Nothing for a protocol code that is not a Wayne one.
std::optional<Family> familyOfProtocol(int protocolCode);

}  // namespace qem::till::drivers::wayne
