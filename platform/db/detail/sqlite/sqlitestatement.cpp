/*
 * Wraps one compiled statement through its cycle: reset, bind, step until it returns false, then
 * reset or endRun. Column values may be read only while step() has returned true, and they are
 * copied out, so they outlive the row. Parameters count from 1 but columns from 0. Failures are
 * read from the connection, which must outlive the statement.
 */
#include "platform/db/detail/sqlite/sqlitestatement.h"

#include "platform/db/detail/sqlite/sqliteerrors.h"
#include "platform/db/errors.h"

#include <string>

namespace qem::db::detail::sqlite {
namespace {

std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // The persistent flag tells SQLite that the statement will be kept and reused. On failure
    // stmt_ stays null, so nothing is left to finalize.
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                                      nullptr);
    if (rc != SQLITE_OK) throwError(db, rc, "SQL");
    // Blank text or a lone comment compiles without error but gives no statement.
    if (!stmt_) throw DbError("SQL: empty statement");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// SQLite refuses to bind while a run is under way, so reset() or endRun() must come first.
void SqliteStatement::bind(int position, const Value& v) {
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
        // The text is a local that dies at the end of this block, so SQLITE_TRANSIENT has SQLite
        // take its own copy.
        rc = sqlite3_bind_text64(stmt_, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK) throwError(db_, rc, "SQL parameter");
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Ends the failed run so that it holds no locks; SQLite keeps the error message for
    // throwError.
    sqlite3_reset(stmt_);
    throwError(db_, rc, "SQL");
}

void SqliteStatement::reset() {
    // The result is ignored because it only repeats an error that step() has already thrown.
    // Bindings survive this call, hence the separate clearing; a parameter not bound again is then
    // NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// This is the type of the current row's value, not the declared one. Ask before columnText(),
// since a conversion leaves SQLite's answer undefined.
ColumnType SqliteStatement::columnType(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL: return ColumnType::Null;
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Float;
    case SQLITE_BLOB: return ColumnType::Blob;
    default: return ColumnType::Text;
    }
}

std::string SqliteStatement::columnText(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    // The length is asked after the text, as fetching the text may convert the value. Using it
    // keeps embedded zero bytes. NULL and empty text both come back empty; columnType() tells them
    // apart.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
}

Bytes SqliteStatement::columnBlob(int i) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
    // SQLite returns a null pointer for a zero-length blob as well as for NULL.
    return data ? Bytes(data, data + sqlite3_column_bytes(stmt_, i)) : Bytes();
}

ColumnOrigin SqliteStatement::columnOrigin(int i) const {
    const char* table = sqlite3_column_table_name(stmt_, i);
    const char* field = sqlite3_column_origin_name(stmt_, i);
    // For SELECT Name AS N FROM Pump the origin is N, Pump, Name; for upper(Name) only the result
    // name is filled.
    if (!table || !field) return {orEmpty(sqlite3_column_name(stmt_, i)), {}, {}};
    return {orEmpty(sqlite3_column_name(stmt_, i)), table, field};
}

std::vector<std::string> SqliteStatement::parameterNames() const {
    std::vector<std::string> names;
    // The count is the highest position. A repeated name shares one position, so a = :x AND b = ?
    // AND c = :x gives ":x" and "".
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt_); ++i)
        names.push_back(orEmpty(sqlite3_bind_parameter_name(stmt_, i)));
    return names;
}

}  // namespace qem::db::detail::sqlite
