/*
 * Takes the port from the fifth character alone: "COM 3" gives COM3, while four characters or
 * fewer give nullopt.
 */
#include "common/comm/portsetting.h"

namespace qem::comm {

std::optional<tPort> portFromSetting(std::string_view text)
{
    constexpr std::size_t digitPosition = 4;
    if (text.size() <= digitPosition) return std::nullopt;
    const char digit = text[digitPosition];
    if (digit < '1' || digit > '8') return std::nullopt;
    return static_cast<tPort>(digit - '1');
}

}  // namespace qem::comm
