#pragma once
// The diagnostic slip of one pump: its stored status, last sale, posting steps and totaliser
// readings, each value as the pump's file holds it (empty when the file lacks the key).

#include "till/forecourt/pumpstate.h"

#include <string>
#include <vector>

namespace qem::till::forecourt::service {

// The slip's 35 lines for pump 1..32.
std::vector<std::string> pumpSlipLines(int pump, const PumpState& state);

}  // namespace qem::till::forecourt::service
