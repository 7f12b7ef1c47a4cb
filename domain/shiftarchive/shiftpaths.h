#pragma once
// Where a closed shift is filed under the till's folder: its report C:\QemPos\Shifts\<n>.Sft and
// its folder C:\QemPos\Shifts\<n>\ with the copy of its tables, its sale trace and EOSError.Log.

#include "platform/db/location.h"

#include <filesystem>

namespace qem::domain::shiftarchive {

std::filesystem::path shiftsFolder();
std::filesystem::path shiftReportPath(int shift);
std::filesystem::path shiftFolderPath(int shift);
// The shift folder as a data folder of the table engine.
db::Location shiftLocation(int shift);

// True once a close has copied the shift's tables into its folder (its SaleMast is there). Makes
// nothing, also when the folder is missing.
bool shiftArchiveExists(int shift);

}  // namespace qem::domain::shiftarchive
