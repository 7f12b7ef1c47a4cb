#pragma once
// The protocol drivers mark their steps here. The trace is switched off for good, so a call
// writes nothing; the calls stay so the steps remain marked in the drivers.

#include <string_view>

namespace qem::log {

inline void WriteProtocolTrace(std::string_view, std::string_view, int) {}

}  // namespace qem::log
