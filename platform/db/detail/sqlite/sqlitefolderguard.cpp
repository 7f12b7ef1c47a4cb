/*
 * Installs itself as the connection's authorizer for as long as the object lives and notes why it
 * refused something. SQLite reports a refusal only as a failed compile, so the caller then asks
 * throwRefusal() for the real reason. A connection has one authorizer, so two guards on the same
 * connection must not overlap.
 */
#include "platform/db/detail/sqlite/sqlitefolderguard.h"

#include "platform/db/detail/sqlite/sqlitehandle.h"
#include "platform/db/errors.h"

namespace qem::db::detail::sqlite {

SqliteFolderGuard::SqliteFolderGuard(sqlite3* db, const std::string& schema) : db_(db), schema_(bareSchema(schema)) {
    sqlite3_set_authorizer(db_, &SqliteFolderGuard::check, this);
}

SqliteFolderGuard::~SqliteFolderGuard() { sqlite3_set_authorizer(db_, nullptr, nullptr); }

void SqliteFolderGuard::throwRefusal() const {
    if (missingTable_) throw NoSuchTable(refusal_);
    if (!refusal_.empty()) throw DbError(refusal_);
}

int SqliteFolderGuard::check(void* self, int action, const char* name, const char*, const char* database,
                             const char*) {
    auto& guard = *static_cast<SqliteFolderGuard*>(self);
    switch (action) {
    case SQLITE_SELECT:
    // These name no table; the columns they use are asked about separately as SQLITE_READ.
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (database && guard.schema_ == database) return SQLITE_OK;
        // A table in another folder is reported as missing, just like one that exists nowhere.
        guard.refusal_ = "Table does not exist: " + std::string(name ? name : "");
        guard.missingTable_ = true;
        return SQLITE_DENY;
    default:
        guard.refusal_ = "This statement is not allowed in a query";
        guard.missingTable_ = false;
        return SQLITE_DENY;
    }
}

}  // namespace qem::db::detail::sqlite
