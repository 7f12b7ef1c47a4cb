/*
 * Turns a failed SQLite call into a typed exception, first by result code and then, where the code
 * is too general, by the start of SQLite's message.
 */
#include "platform/db/detail/sqlite/sqliteerrors.h"

#include "platform/db/database.h"
#include "platform/db/detail/sqlite/sqlitebackend.h"
#include "platform/db/errors.h"

#include <string>

namespace qem::db::detail::sqlite {

void throwError(sqlite3* db, int rc, std::string_view context) {
    const std::string message = std::string(context) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
        // The time given is the configured bound, not a measured wait.
        throw Busy(std::string(context) + ": the table is in use by another program (waited " +
                   std::to_string(busyTimeout().count()) + " ms)");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        recoverFromDamage();
        throw DamagedFile(std::string(context) + ": the database file is damaged");
    case SQLITE_CONSTRAINT:
        // Other constraints, such as NOT NULL or CHECK, go on to the general errors below.
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE)
            throw KeyViolation(std::string(context) + ": Key violation");
        break;
    default:
        break;
    }
    // SQLite reports a missing table or column with the plain SQLITE_ERROR, so only the message
    // tells them apart.
    const std::string_view text = db ? sqlite3_errmsg(db) : "";
    if (text.starts_with("no such table")) throw NoSuchTable(message);
    if (text.starts_with("no such column")) throw NoSuchField(message);
    throw DbError(message);
}

}  // namespace qem::db::detail::sqlite
