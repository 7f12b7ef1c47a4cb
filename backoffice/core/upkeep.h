#pragma once
// Small jobs of the back office's own folders and settings that several windows run: the engine's
// stale lock files, the error log and the unit's stock table.

#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"

#include <string>
#include <string_view>

namespace qem::backoffice::core {

// Delete the lock and validity files a stopped program left in the data folder (at most 100 of
// each) and the lock files of the scratch folder (at most 10). Failures are ignored.
void DeleteDataLockFiles(std::string_view root);
void DeleteTempLockFiles(std::string_view root);
// Both, when the site asks for it in [Main] Delete (read as it is now): at start and at close.
void DeleteLockFilesWhenSet(std::string_view root);

// The back office's Error.Log under its root: one line "date  time  text" per entry, in the
// regional short date and long time formats. Its writer throws log::LogError.
log::ErrorLog backOfficeErrorLog(const clock::Clock& clock, std::string_view root);

// The suffix of a unit's stock table ("" for Stock.db, "3" for Stock3.db) from MivoBack.Ini, by the
// unit's tag compared exactly ("FC", "FC2", "Pos1" .. "Pos5"); any other tag gives "".
std::string UnitWarehouseNumber(std::string_view unitTag);

}  // namespace qem::backoffice::core
