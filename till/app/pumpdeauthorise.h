#pragma once
// F12: the cashier names a pump whose pre-pay or preset, not yet sent, is to be dropped.

#include "platform/ui/prompter.h"

#include <optional>

namespace qem::till::app {

// Asks for the pump number. A pump above `pumpCount` is refused with its message; an empty
// answer, one that is no number and a number of 0 or below do nothing.
std::optional<int> askPumpToDeauthorise(ui::Prompter& prompter, int pumpCount);

}  // namespace qem::till::app
