#pragma once
// Where the SQLite backend keeps a data folder's tables: one database file inside the folder.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace qem::db::detail::sqlite {

std::filesystem::path storageFile(const std::filesystem::path& folder);
// The database file itself or one SQLite keeps beside it (its journal).
bool isStorageFile(const std::filesystem::path& file);
bool storageExists(const std::filesystem::path& folder);
std::uintmax_t storageBytes(const std::filesystem::path& folder);
// Removes the database file and its journal; the folder must not be attached.
void removeStorage(const std::filesystem::path& folder);
// Replaces the whole database attached to `target` as `destSchema` (quoted) with a consistent
// copy of the one in `sourceFolder`, read on a connection of its own so that other programs may
// go on writing it.
void copyStorage(const std::filesystem::path& sourceFolder, sqlite3* target, const std::string& destSchema,
                 const std::filesystem::path& destFolder);

}  // namespace qem::db::detail::sqlite
