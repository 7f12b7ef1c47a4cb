#pragma once
// The engine's errors for failed SQLite calls.

#include <sqlite3.h>

#include <string_view>

namespace qem::db::detail::sqlite {

// Throws the engine error that matches a failed SQLite call: Busy, DamagedFile, KeyViolation,
// NoSuchTable, NoSuchField or DbError.
[[noreturn]] void throwError(sqlite3* db, int rc, std::string_view context);

}  // namespace qem::db::detail::sqlite
