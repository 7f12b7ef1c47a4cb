/*
 * Wraps the SQLite C calls so that each failure leaves as one of the engine's exceptions. A failed
 * result code goes through throwError, which picks the exception type from the code and, where the
 * code is too general, from SQLite's message. Statement owns one prepared statement, run as bind,
 * step until false, then reset before the next bind.
 */
#include "platform/db/detail/sqlite.h"

#include "platform/db/database.h"
#include "platform/db/detail/connection.h"
#include "platform/db/errors.h"

#include <string>

namespace qem::db::detail {

ConnectionHandle openConnection(const std::string& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle is owned before the result is checked, because SQLite usually hands one back even
    // when opening fails, and it must be closed. It also carries the error text throwError reads.
    ConnectionHandle db(raw);
    if (rc != SQLITE_OK) {
        if (!raw) throw DbError("Cannot open " + file + ": out of memory");
        throwError(raw, rc, "Cannot open " + file);
    }
    // Without extended codes a duplicate key could not be told from other broken constraints in
    // throwError.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout().count()));
    return db;
}

void throwError(sqlite3* db, int rc, std::string_view context) {
    const std::string message = std::string(context) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19, which is
    // SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
        throw Busy(std::string(context) + ": the table is in use by another program (waited " +
                   std::to_string(busyTimeout().count()) + " ms)");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // Recovery runs before the throw, so it is done by the time a caller handles the error.
        recoverFromDamage();
        throw DamagedFile(std::string(context) + ": the database file is damaged");
    case SQLITE_CONSTRAINT:
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE)
            throw KeyViolation(std::string(context) + ": Key violation");
        break;
    default:
        break;
    }
    const std::string_view text = db ? sqlite3_errmsg(db) : "";
    // SQLite reports a missing table or column with its general error code, so only the text tells
    // them apart.
    if (text.starts_with("no such table")) throw NoSuchTable(message);
    if (text.starts_with("no such column")) throw NoSuchField(message);
    throw DbError(message);
}

void execute(sqlite3* db, std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throwError(db, rc, "SQL");
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) {
    const int rc = sqlite3_prepare_v3(db, sql_.data(), static_cast<int>(sql_.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt_, nullptr);
    if (rc != SQLITE_OK) throwError(db, rc, "SQL");
    // Blank text or a lone comment prepares without error but yields no statement.
    if (!stmt_) throw DbError("SQL: empty statement");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::bind(int position, const Value& v) {
    int rc = SQLITE_OK;
    switch (v.kind()) {
    case Value::Kind::Null:
        rc = sqlite3_bind_null(stmt_, position);
        break;
    case Value::Kind::Integer:
        rc = sqlite3_bind_int64(stmt_, position, v.asInteger());
        break;
    case Value::Kind::Boolean:
        rc = sqlite3_bind_int64(stmt_, position, v.asBoolean() ? 1 : 0);
        break;
    case Value::Kind::Money:
        rc = sqlite3_bind_int64(stmt_, position, v.asMoney().units);
        break;
    case Value::Kind::Float:
        rc = sqlite3_bind_double(stmt_, position, v.asFloat());
        break;
    case Value::Kind::Blob: {
        const Bytes& b = v.asBlob();
        rc = sqlite3_bind_blob64(stmt_, position, b.data(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::Text:
    case Value::Kind::Date:
    case Value::Kind::Time:
    case Value::Kind::DateTime: {
        const std::string text = v.asString();
        // SQLite copies the bytes during the call, as this string is gone before step runs.
        rc = sqlite3_bind_text64(stmt_, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK) throwError(db_, rc, "SQL parameter");
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Resetting ends the failed run, so it keeps no lock while the exception travels.
    sqlite3_reset(stmt_);
    throwError(db_, rc, "SQL");
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string Statement::columnText(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    // The length is asked for after the text, since fetching the text may convert the value. Using
    // it keeps embedded zeros; a null reads as an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
}

Bytes Statement::columnBlob(int i) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
    return data ? Bytes(data, data + sqlite3_column_bytes(stmt_, i)) : Bytes();
}

std::string quoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

}  // namespace qem::db::detail
