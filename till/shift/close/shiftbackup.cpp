/*
 * Copies the open shift's tables from TempData into the given folder, checking one copy before the
 * next table starts. A throw from a copy or its check leaves the loop at once, so the tables after
 * it are not copied.
 */
#include "till/shift/close/shiftbackup.h"

#include "domain/shiftarchive/shiftfolder.h"
#include "platform/db/datafolders.h"
#include "till/shift/close/shiftfields.h"

#include <string>

namespace qem::till::shift::close {
namespace {

std::string sizeOf(const db::Database& folder)
{
    return std::to_string(db::DataFolders::storedBytes(folder.location()));
}

}  // namespace

void BackupShiftFiles(ShiftCloseRun& run, const db::Database& folder)
{
    const auto shiftTables = db::Database::fromAlias(names::TempData);
    const auto tables = domain::shiftarchive::shiftFolderTables();
    run.screen.resetStepBar(static_cast<int>(tables.size()));
    for (const auto table : tables) {
        run.screen.showStatus("Copy File... \\" + std::string(table) + "  " + sizeOf(shiftTables) + " bytes.");
        run.screen.stepStepBar(1);
        // The bar has already moved for this table, so it still gets its full count of steps when
        // tables are absent.
        if (!shiftTables.tableExists(table))
            continue;
        run.reach("copy " + std::string(table));
        shiftTables.copyTable(table, folder);
        run.reach("verify " + std::string(table));
        domain::shiftarchive::verifyCopy(shiftTables, folder, table);
    }
}

}  // namespace qem::till::shift::close
