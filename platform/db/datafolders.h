#pragma once
// The life of data folders: where a station path or an alias keeps its tables, and making,
// dropping, copying and listing those tables as whole folders, without touching the files that
// hold them. A folder's other files (logs, reports) are the caller's own.

#include "platform/db/database.h"
#include "platform/db/location.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace qem::db {

class DataFolders {
public:
    DataFolders() = delete;

    // A folder written as the suite writes paths ("C:\QemPos\TempData\", a POSIX path).
    static Location locate(std::string_view stationPath);
    // The folder an alias names (NoSuchAlias when it names none).
    static Location ofAlias(std::string_view alias);

    // Whether the location holds tables (it may hold none yet).
    static bool exists(const Location& location);
    // Makes the folder and its tables' storage where they are missing; what is there stays.
    static Database create(const Location& location);
    // Removes the location's tables, and nothing else of its folder; nothing when it has none.
    // DbError while a transaction is open.
    static void drop(const Location& location);
    // Replaces the tables of `to` (made when missing) with one consistent snapshot of those of
    // `from`, taken while other programs may be writing them. NoSuchTable when `from` has none.
    static void copy(const Location& from, const Location& to);
    // The locations with tables in the folders directly below `parent`, in name order.
    static std::vector<Location> list(const Location& parent);
    // Whether the location holds the table, without making its storage when it has none.
    static bool tableExists(const Location& location, std::string_view table);
    // The bytes the location's tables take; 0 when it has none.
    static std::uintmax_t storedBytes(const Location& location);
    // Whether a file in a data folder is the engine's own storage, which only the engine copies.
    static bool isEngineFile(const std::filesystem::path& file);
};

}  // namespace qem::db
