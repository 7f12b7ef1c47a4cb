/*
 * Makes, fills, checks and clears the folder that holds a closed shift's tables. BackupShiftFiles
 * walks one fixed list of tables, copies those that exist and passes each copy to verifyCopy,
 * which throws CopyMismatch at the first difference. Clearing goes by what the folder holds, not
 * by that list.
 */
#include "till/shift/close/shiftfolder.h"

#include "platform/db/table.h"
#include "till/shift/close/shiftfields.h"
#include "till/shift/close/shiftpaths.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace qem::till::shift::close {
namespace {

// The size is written out and must follow the list: a number larger than the count of names would
// add empty names at the end, and the backup would walk them too.
constexpr std::array<std::string_view, 25> FolderTables{
    "AttLog",  "AutoSale", "CashPay",  "DebTrans", "DebtRep",  "DropLog", "DropType", "Link",    "Login",
    "PayTemp", "PayType",  "PumpHist", "PumpSale", "Receipt",  "Refund",  "RepRec",   "SaleMast", "SaleVoid",
    "SpecSun", "SpecSun1", "StoVal",   "Sundry",   "SunTemp",  "ToteLog", "Void",
};

// Compares position by position, so the same fields in another order count as a different layout.
bool sameFields(const db::TableLayout& a, const db::TableLayout& b)
{
    if (a.fields.size() != b.fields.size() || a.primaryKey != b.primaryKey)
        return false;
    for (std::size_t i = 0; i < a.fields.size(); ++i)
        if (a.fields[i].name != b.fields[i].name || a.fields[i].kind != b.fields[i].kind ||
            a.fields[i].size != b.fields[i].size)
            return false;
    return true;
}

// Serves the progress text only, so a size that cannot be read shows as 0 and does not stop the
// backup.
std::string sizeOf(const db::Database& folder)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(folder.file(), error);
    return std::to_string(error ? 0 : size);
}

}  // namespace

std::span<const std::string_view> shiftFolderTables() { return FolderTables; }

db::Database CreateShiftFolder(int shift)
{
    const auto folder = shiftFolderPath(shift);
    // A folder that already exists is no error, so a second attempt at the same shift can use it
    // again.
    std::filesystem::create_directories(folder);
    return db::Database::fromPath(folder);
}

// Deletes the tables but leaves the directory in place. Without a directory there is nothing to
// clear.
void clearHalfMadeShiftFolder(int shift)
{
    const auto folder = shiftFolderPath(shift);
    if (!std::filesystem::is_directory(folder))
        return;
    auto tables = db::Database::fromPath(folder);
    for (const auto& table : tables.tableNames())
        tables.deleteTable(table);
}

// Goes from the cheap checks to the dear one: layout, then row counts, then the values. With 120
// rows against 119 it throws before a row is compared; two empty tables of the same layout pass.
void verifyCopy(const db::Database& from, const db::Database& to, std::string_view table)
{
    if (!sameFields(from.layout(table), to.layout(table)))
        throw CopyMismatch("The copy of " + std::string(table) + " has another layout");
    db::Table source(from, table);
    db::Table copy(to, table);
    source.open();
    copy.open();
    if (source.recordCount() != copy.recordCount())
        throw CopyMismatch("The copy of " + std::string(table) + " holds " + std::to_string(copy.recordCount()) +
                           " rows, not " + std::to_string(source.recordCount()));
    // Both tables are stepped together, so the copy must give its rows in the same order as the
    // source.
    for (source.first(), copy.first(); !source.eof(); source.next(), copy.next())
        if (copy.eof() || source.values() != copy.values())
            throw CopyMismatch("The copy of " + std::string(table) + " differs at row " +
                               std::to_string(source.recNo()));
}

void BackupShiftFiles(ShiftCloseRun& run, const db::Database& folder)
{
    const auto shiftTables = db::Database::fromAlias(names::TempData);
    run.screen.resetStepBar(static_cast<int>(FolderTables.size()));
    for (const auto table : FolderTables) {
        run.screen.showStatus("Copy File... \\" + std::string(table) + "  " + sizeOf(shiftTables) + " bytes.");
        run.screen.stepStepBar(1);
        // Skipped after the bar has moved, so absent tables still count as steps.
        if (!shiftTables.tableExists(table))
            continue;
        run.reach("copy " + std::string(table));
        shiftTables.copyTable(table, folder);
        run.reach("verify " + std::string(table));
        verifyCopy(shiftTables, folder, table);
    }
}

}  // namespace qem::till::shift::close
