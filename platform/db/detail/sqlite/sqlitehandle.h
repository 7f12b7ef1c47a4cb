#pragma once
// Owners of SQLite connection handles, and the engine's settings for them.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace qem::db::detail::sqlite {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;

// Opens (creating when missing) a database file with the engine's settings: bounded busy wait,
// rollback journal.
ConnectionHandle openConnection(const std::string& file);

// A quoted schema name ("\"f3\"") without its quotes, as SQLite's C interface names schemas.
inline std::string bareSchema(const std::string& quoted) { return quoted.substr(1, quoted.size() - 2); }

// Runs SQL that returns no rows.
void execute(sqlite3* db, std::string_view sql);

}  // namespace qem::db::detail::sqlite
