#pragma once
// The steps of the shift close that end the old shift's tables and start the next shift's: the
// cashier's log-out, the shift tables made anew and empty, the new shift's pay types seeded from
// the configured ones, the log-ins emptied. Each throws on a failure: the close runs them inside
// its transaction, which a failure rolls back whole.

#include "platform/clock/clock.h"
#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

// The open log-in gets the time of the close as its log-out.
void LogOutCashier(const clock::Clock& clock);

// Makes every table of the open shift anew, empty (PayType and Login are renewed below).
void CreateNewShiftFiles(ShiftCloseRun& run);

// Makes the shift's PayType anew with its fixed rows, then gives pay types 5 and 6 the configured
// description and switches and adds every configured pay type numbered 7 to 15, each by its
// number. With four configured rows or fewer the fixed rows stay as they are.
void CopyPayTypes();

void ClearLoginTable();

}  // namespace qem::till::shift::close
