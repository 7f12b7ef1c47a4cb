#pragma once
// What the till takes back from the pump files when it starts: for pumps 1 to the pump count,
// the posting step flags ([Sale] One .. Seven), whether a delivery is unposted ([Main] IdleToDisp)
// and whether the pump was authorised ([Main] IdleToSale). The first poll of each pump then
// resumes a posting at its first step not done; everything else is rebuilt by the polls.

#include "till/forecourt/pumpstate.h"

namespace qem::till::forecourt {

// A pump count above 32 restores pumps 1..32. Throws IniError when a pump file exists but cannot
// be read.
void restorePumpStates(PumpStates& pumps, int pumpCount);

}  // namespace qem::till::forecourt
