/*
 * Implements the engine's Statement on a sqlite3_stmt, which it owns from construction to
 * destruction. Most calls pass straight to SQLite, while those that need conversion or error
 * handling are in the source file.
 */
#pragma once
// A statement prepared by SQLite.

#include "platform/db/detail/statement.h"

#include <sqlite3.h>

#include <string_view>

namespace qem::db::detail::sqlite {

class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement() override;

    void bind(int position, const Value& v) override;
    bool step() override;
    void reset() override;
    // Unlike reset() this keeps the bindings, so the same run can be repeated.
    void endRun() override { sqlite3_reset(stmt_); }

    int columnCount() const override { return sqlite3_column_count(stmt_); }
    ColumnType columnType(int i) const override;
    // SQLite converts as needed: NULL reads as 0, so check columnType() where that matters.
    std::int64_t columnInteger(int i) const override { return sqlite3_column_int64(stmt_, i); }
    double columnFloat(int i) const override { return sqlite3_column_double(stmt_, i); }
    std::string columnText(int i) const override;
    Bytes columnBlob(int i) const override;
    ColumnOrigin columnOrigin(int i) const override;
    std::vector<std::string> parameterNames() const override;

private:
    // Not owned; used to read error messages.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace qem::db::detail::sqlite
