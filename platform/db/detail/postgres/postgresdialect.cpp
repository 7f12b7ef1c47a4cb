/*
 * Builds the SQL fragments and statements whose wording is particular to PostgreSQL. The methods
 * only return text and share no state. Table names go through quoteIdentifier, so statements spell
 * a table alike whatever case the caller used, while schema and index arguments are inserted as
 * given and must arrive ready for use in SQL.
 */
#include "platform/db/detail/postgres/postgresdialect.h"

#include "platform/db/detail/quoting.h"


namespace qem::db::detail::postgres {

std::string_view PostgresDialect::columnType(StoredAs stored) const {
    switch (stored) {
    case StoredAs::Integer: return "bigint";
    case StoredAs::Real: return "double precision";
    case StoredAs::Blob: return "bytea";
    case StoredAs::Text: break;
    }
    return "text COLLATE \"C\"";  // byte order, as the engine sorts text
}

std::string PostgresDialect::foldedColumn(std::string_view column) const {
    return "lower(" + std::string(column) + " COLLATE \"C\")";
}

std::string PostgresDialect::quoteIdentifier(std::string_view name) const { return doubleQuoted(asciiLower(name)); }

std::string PostgresDialect::indexOn(const std::string& schema, const std::string& index,
                                     const std::string& table) const {
    return index + " ON " + schema + "." + quoteIdentifier(table);
}

std::string PostgresDialect::renameTable(const std::string& schema, const std::string& from,
                                         const std::string& to) const {
    // Names differing only in ASCII case fold to one identifier: renaming Orders to ORDERS would
    // ask for "orders" twice, which the server refuses. Empty text means there is nothing to run.
    if (asciiLower(from) == asciiLower(to)) return {};
    return "ALTER TABLE " + schema + "." + quoteIdentifier(from) + " RENAME TO " + quoteIdentifier(to);
}

std::string PostgresDialect::rebuildIndexes(const std::string& schema, const std::string& table) const {
    return "REINDEX TABLE " + schema + "." + quoteIdentifier(table);
}

}  // namespace qem::db::detail::postgres
