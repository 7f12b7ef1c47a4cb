#pragma once
// The close's copy of the open shift's tables into the shift's folder, step by step on the close's
// screen (domain/shiftarchive/shiftfolder.h says which tables and how a copy is checked).

#include "platform/db/database.h"
#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

// Copies and verifies every table; a failure is thrown.
void BackupShiftFiles(ShiftCloseRun& run, const db::Database& folder);

}  // namespace qem::till::shift::close
