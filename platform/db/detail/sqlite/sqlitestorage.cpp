/*
 * Finds, measures, removes and copies the one database file that holds a folder's tables. The
 * queries about existence and size answer without throwing on file system errors, whereas removing
 * and copying report failures as exceptions.
 */
#include "platform/db/detail/sqlite/sqlitestorage.h"

#include "platform/db/detail/sqlite/sqliteerrors.h"
#include "platform/db/detail/sqlite/sqlitehandle.h"
#include "platform/db/errors.h"

#include <string_view>
#include <system_error>

namespace qem::db::detail::sqlite {
namespace {

// Existing folders are found by this name, so changing it would make their tables seem absent.
constexpr std::string_view StorageFileName = "tables.sqlite";

}  // namespace

std::filesystem::path storageFile(const std::filesystem::path& folder) { return folder / StorageFileName; }

bool isStorageFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Compares names only: tables.sqlite-journal matches, tables.sqlite.bak does not.
    return name == StorageFileName || name.starts_with(std::string(StorageFileName) + "-");
}

bool storageExists(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(storageFile(folder), error);
}

std::uintmax_t storageBytes(const std::filesystem::path& folder) {
    std::error_code error;
    const auto size = std::filesystem::file_size(storageFile(folder), error);
    // On error file_size returns the largest possible number, so the error must be checked.
    return error ? 0 : size;
}

void removeStorage(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, so there is nothing to remove.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!isStorageFile(entry.path())) continue;
        std::error_code removal;
        std::filesystem::remove(entry.path(), removal);
        // The first failure stops the loop, and files removed before it stay removed.
        if (removal) throw DbError("Cannot remove the tables of " + folder.string() + ": " + removal.message());
    }
}

void copyStorage(const std::filesystem::path& sourceFolder, sqlite3* target, const std::string& destSchema,
                 const std::filesystem::path& destFolder) {
    ConnectionHandle source = openConnection(storageFile(sourceFolder).string());
    const std::string schema = bareSchema(destSchema);
    sqlite3_backup* backup = sqlite3_backup_init(target, schema.c_str(), source.get(), "main");
    if (!backup) throwError(target, sqlite3_errcode(target), "Backup of " + sourceFolder.string());
    // -1 copies all pages in one step, so the copy shows a single state of the source.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Must follow a failed step too, because it frees the backup; both results are therefore taken
    // before either is thrown.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) throwError(source.get(), stepped, "Backup of " + sourceFolder.string());
    if (finished != SQLITE_OK) throwError(target, finished, "Backup into " + destFolder.string());
}

}  // namespace qem::db::detail::sqlite
