/*
 * Turns station paths and aliases into a Location and works on the tables there as whole folders.
 * The class keeps no state: the storage belongs to the backend in use, reached through backend().
 * Making a folder goes through Database, whose schema() call brings the storage into being, while
 * dropping and copying make the shared connection forget the layouts it holds before the storage
 * changes.
 */
#include "platform/db/datafolders.h"

#include "platform/db/aliases.h"
#include "platform/db/detail/backend.h"
#include "platform/db/detail/folder.h"
#include "platform/db/errors.h"
#include "platform/paths/paths.h"

#include <algorithm>
#include <system_error>

namespace qem::db {

Location DataFolders::locate(std::string_view stationPath) { return Location(paths::resolve(stationPath)); }

Location DataFolders::ofAlias(std::string_view alias) { return Location(aliasFolder(alias)); }

bool DataFolders::exists(const Location& location) { return detail::backend().storageExists(location.folder()); }

Database DataFolders::create(const Location& location) {
    std::error_code error;
    std::filesystem::create_directories(location.folder(), error);
    if (error) throw DbError("Cannot make the folder " + location.describe() + ": " + error.message());
    Database tables = Database::at(location);
    tables.attached().schema();  // makes the storage with its catalogue
    return tables;
}

void DataFolders::drop(const Location& location) {
    // Tested before exists(), so inside a transaction even a folder without tables is refused.
    if (detail::openTransactions() > 0)
        throw DbError("The tables of " + location.describe() + " cannot be dropped inside a transaction");
    if (!exists(location)) return;
    // removeStorage needs the connection to have let the folder go, so release() comes first.
    detail::Connection::instance().release(location.folder());
    detail::Connection::instance().forgetLayouts();
    detail::backend().removeStorage(location.folder());
}

void DataFolders::copy(const Location& from, const Location& to) {
    // Comes before the existence test, so copying a folder onto itself does nothing even when it
    // has no tables.
    if (from == to) return;
    if (!exists(from)) throw NoSuchTable("Folder has no tables: " + from.describe());
    Database::at(from).attached().schema();  // a folder written by an older program gets its catalogue first
    // copyStorage expects the target's storage to exist.
    create(to);
    detail::Connection::instance().forgetLayouts();  // the copy replaces every layout of `to`
    detail::backend().copyStorage(from.folder(), to.folder());
}

std::vector<Location> DataFolders::list(const Location& parent) {
    std::vector<Location> found;
    std::error_code error;
    // A parent that cannot be opened gives an empty list, since with an error code the iterator
    // then starts at its end.
    for (const auto& entry : std::filesystem::directory_iterator(parent.folder(), error))
        if (entry.is_directory(error) && detail::backend().storageExists(entry.path()))
            found.emplace_back(entry.path());
    // Compares bytes, so "Zoo" comes before "bar".
    std::ranges::sort(found, {}, [](const Location& l) { return l.folder().filename().string(); });
    return found;
}

bool DataFolders::tableExists(const Location& location, std::string_view table) {
    return exists(location) && Database::at(location).tableExists(table);
}

std::uintmax_t DataFolders::storedBytes(const Location& location) {
    return detail::backend().storageBytes(location.folder());
}

bool DataFolders::isEngineFile(const std::filesystem::path& file) { return detail::backend().isStorageFile(file); }

}  // namespace qem::db
