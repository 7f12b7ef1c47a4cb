#pragma once
// The attendants' side of the shift report: their money, cars and litres of the shift (only on
// the main forecourt till, which the section table sees to) and their clock-ins; and the posting
// of the shift's auto sales as fuel lines of SaleMast, for the sections after it.

#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

// Each analysis runs under its guard; with [Main] CheckAtt the attendant file is tested before
// and after it, and the outcome logged.
void WriteAttendantSales(ShiftCloseRun& run);
void WriteAttendantCarCount(ShiftCloseRun& run);
void WriteAttendantLiters(ShiftCloseRun& run);
void WriteClockInActivity(ShiftCloseRun& run);

// One fuel line per auto sale, all under the invoice number the next receipt will take, VAT 0.
// Runs after the shift's tables were copied into its folder, so the folder keeps SaleMast as the
// sales left it. All lines or none: a failure takes back the lines posted so far and escapes.
// Their money becomes the summary's auto sales (AutoSaleMoneyTotal), zero when none were posted.
void PostAutoSalesToSaleMast(ShiftCloseRun& run);

}  // namespace qem::till::shift::close
