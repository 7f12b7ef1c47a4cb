#pragma once
// Thin owners of SQLite handles and the mapping of SQLite failures onto the engine's errors.

#include "platform/db/value.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace qem::db::detail {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;

// Opens (creating when missing) a database file with the engine's settings: bounded busy wait,
// rollback journal.
ConnectionHandle openConnection(const std::string& file);

// Throws the engine error that matches a failed SQLite call.
[[noreturn]] void throwError(sqlite3* db, int rc, std::string_view context);

// Runs SQL that returns no rows.
void execute(sqlite3* db, std::string_view sql);

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Binds in order from 1 after reset().
    void bind(int position, const Value& v);
    // Steps once: true while a row is available.
    bool step();
    // Clears bindings' effect and readies the statement for another run.
    void reset();

    int columnCount() const { return sqlite3_column_count(stmt_); }
    int columnType(int i) const { return sqlite3_column_type(stmt_, i); }
    std::int64_t columnInteger(int i) const { return sqlite3_column_int64(stmt_, i); }
    double columnFloat(int i) const { return sqlite3_column_double(stmt_, i); }
    std::string columnText(int i) const;
    Bytes columnBlob(int i) const;
    sqlite3_stmt* handle() const { return stmt_; }
    const std::string& sql() const { return sql_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

// Resets a statement when the scope that ran it ends, so that no read lock outlives a call.
class StatementRun {
public:
    explicit StatementRun(Statement& s) : s_(s) { s_.reset(); }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    ~StatementRun() { sqlite3_reset(s_.handle()); }
    Statement* operator->() { return &s_; }
    Statement& operator*() { return s_; }

private:
    Statement& s_;
};

std::string quoteIdentifier(std::string_view name);

}  // namespace qem::db::detail
