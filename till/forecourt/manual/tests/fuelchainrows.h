#pragma once
// The configuration tables' fuel chain of a station with one grade, as the cashier's dialogs
// read it: hose 1 of pumps 1 to `pumps` draws `grade` at `price` (level 1) from tank 1.

#include "platform/text/currency.h"

#include <string>

namespace qem::till::forecourt::manual::testing {

void layOutOneGradeFuelChain(int pumps, const std::string& grade, text::Currency price);

}  // namespace qem::till::forecourt::manual::testing
