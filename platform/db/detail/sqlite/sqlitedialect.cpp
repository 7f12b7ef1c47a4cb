/*
 * Puts together the SQL fragments and statements whose wording is particular to SQLite; nothing is
 * run here and no state is kept. Schema and index names go in as given, so they must already be
 * fit for SQL, while table names are quoted on the way in.
 */
#include "platform/db/detail/sqlite/sqlitedialect.h"

#include "platform/db/detail/catalogue.h"

namespace qem::db::detail::sqlite {

std::string_view SqliteDialect::columnType(StoredAs stored) const {
    switch (stored) {
    case StoredAs::Integer: return "INTEGER";
    case StoredAs::Real: return "REAL";
    case StoredAs::Blob: return "BLOB";
    case StoredAs::Text: break;
    }
    // Text ends up here through its break, as does a value that no case names.
    return "TEXT";
}

std::string SqliteDialect::foldedColumn(std::string_view column) const {
    return std::string(column) + " COLLATE NOCASE";
}

// SQLite takes the schema on the index name and looks for the table in that same schema, so the
// table must stay unqualified: "f3".ByName ON "Pump".
std::string SqliteDialect::indexOn(const std::string& schema, const std::string& index,
                                   const std::string& table) const {
    return schema + "." + index + " ON " + quoteIdentifier(table);
}

// The new name carries no schema, since a rename cannot move a table to another one. From pump to
// Pump the result is two statements in one string, pump to qem_renaming and then qem_renaming to
// Pump, so it has to be run by something that accepts several statements.
std::string SqliteDialect::renameTable(const std::string& schema, const std::string& from,
                                       const std::string& to) const {
    const auto rename = [&](const std::string& a, const std::string& b) {
        return "ALTER TABLE " + schema + "." + quoteIdentifier(a) + " RENAME TO " + quoteIdentifier(b);
    };
    // SQLite will not rename a table to its own name in other case; go through a free name.
    if (equalNames(from, to)) return rename(from, "qem_renaming") + "; " + rename("qem_renaming", to);
    return rename(from, to);
}

std::string SqliteDialect::rebuildIndexes(const std::string& schema, const std::string& table) const {
    return "REINDEX " + schema + "." + quoteIdentifier(table);
}

}  // namespace qem::db::detail::sqlite
