/*
 * Opens connections with the engine's settings and runs plain SQL on them, turning failures into
 * the engine's exceptions.
 */
#include "platform/db/detail/sqlite/sqlitehandle.h"

#include "platform/db/database.h"
#include "platform/db/detail/sqlite/sqliteerrors.h"
#include "platform/db/errors.h"

namespace qem::db::detail::sqlite {

ConnectionHandle openConnection(const std::string& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, because SQLite usually hands out a handle even when opening fails,
    // and that one must be closed too.
    ConnectionHandle db(raw);
    if (rc != SQLITE_OK) {
        if (!raw) throw DbError("Cannot open " + file + ": out of memory");
        throwError(raw, rc, "Cannot open " + file);
    }
    // Without extended codes throwError could not tell a key violation from other constraint
    // failures.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout().count()));
    return db;
}

void execute(sqlite3* db, std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throwError(db, rc, "SQL");
}

}  // namespace qem::db::detail::sqlite
