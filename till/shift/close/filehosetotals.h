#pragma once
// The file check of the shift close: the litres of the shift's sale lines, auto-sale lines
// included, are added to FileHose<h> of their pump's Totalise row. A line without a pump row or
// with a hose outside 1..4 adds nothing. Failures are thrown; lines already added stay added.

#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

void AddFileHoseTotals(ShiftCloseRun& run);

}  // namespace qem::till::shift::close
