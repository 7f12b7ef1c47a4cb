#pragma once
// The fuel side of the shift report: litres and money per grade, per pump hose and per pump hose
// in auto-sale mode; the mechanical and electronic totalisers with the litres pumps delivered
// beyond the till's record; the tank stock as the tank table and as the tank gauge give it.
// Each section that reports a configuration table also closes the shift for it: it clears the
// totals it reported or moves the closing readings into the opening ones.
//
// Every section runs whole under one guard: a table failure ends it where it is (lines written and
// rows reset so far stay) and the close goes on.

#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

void WriteGradeTotals(ShiftCloseRun& run);
void WritePumpTotals(ShiftCloseRun& run);
void WriteAutoSalePumpTotals(ShiftCloseRun& run);
void WriteMechanicalTotalisers(ShiftCloseRun& run);
// A hose this close did not read keeps the till's running figures: its line says it was not read
// and it has no standalone litres.
void WriteElectronicTotalisers(ShiftCloseRun& run);
void WriteTankInventory(ShiftCloseRun& run);
void WriteGaugeTankInventory(ShiftCloseRun& run);

}  // namespace qem::till::shift::close
