#pragma once
// The block that opens each close's part of the shift report: the till, the shift, the station
// and the shift's cashier log-ins (the log-out of the close included). A failure ends the block
// where it is; the close goes on.

#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

void WriteShiftHeader(ShiftCloseRun& run);

}  // namespace qem::till::shift::close
