/*
 * Replaces one schema's tables with another's inside a single transaction. copySnapshot supplies
 * the transaction or joins the caller's, and replaceTables empties the target, then rebuilds each
 * table from the layout text in the source's qem_layouts. The catalogue drives both halves: a
 * table without a row there is neither dropped nor copied.
 */
#include "platform/db/detail/postgres/snapshotcopy.h"

#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/postgres/postgresconnection.h"
#include "platform/db/detail/postgres/postgresdialect.h"
#include "platform/db/detail/backend.h"
#include "platform/db/detail/schema.h"

#include <vector>

namespace qem::db::detail::postgres {
namespace {

// Copies one column of the whole result into strings, so callers can go on running statements
// while they loop over it. An SQL null comes out as an empty string.
std::vector<std::string> column(PostgresConnection& connection, const std::string& sql, int at) {
    const ResultHandle rows = connection.query(sql, {});
    std::vector<std::string> values;
    for (int row = 0; row < PQntuples(rows.get()); ++row) values.emplace_back(PQgetvalue(rows.get(), row, at));
    return values;
}

void copyTable(PostgresConnection& connection, const TableLayout& layout, const std::string& from,
               const std::string& to) {
    connection.execute(createTableSql(to, layout));
    // This runs on Connection::instance(), so the connection passed in must be that same one for
    // the new table to be visible.
    createIndexes(to, layout);
    const std::string rowIdentity(kRowIdentity);
    std::string columns;
    for (const auto& field : layout.fields) columns += quoteIdentifier(field.name) + ", ";
    columns += rowIdentity;
    const std::string target = to + "." + quoteIdentifier(layout.name);
    // Copied rows keep their row identities; PostgreSQL refuses explicit values for an
    // always-generated identity column without the OVERRIDING clause.
    connection.execute("INSERT INTO " + target + " (" + columns + ") OVERRIDING SYSTEM VALUE SELECT " + columns +
                       " FROM " + from + "." + quoteIdentifier(layout.name));
    // New rows follow the copied ones.
    connection.query("SELECT setval(pg_get_serial_sequence($1, '" + rowIdentity + "'), (SELECT coalesce(max(" +
                         rowIdentity + "), 0) + 1 FROM " + target + "), false)",
                     {target});
}

void replaceTables(PostgresConnection& connection, const std::string& from, const std::string& to) {
    // The lock comes before the catalogue is read, so the list of tables to drop cannot go stale.
    connection.lockForWriting(to);
    for (const auto& name : column(connection, "SELECT name FROM " + to + ".qem_layouts", 0))
        connection.execute("DROP TABLE IF EXISTS " + to + "." + quoteIdentifier(name));
    connection.execute("DELETE FROM " + to + ".qem_layouts");
    for (const auto& text : column(connection, "SELECT layout FROM " + from + ".qem_layouts", 0))
        copyTable(connection, decodeLayout(text), from, to);
    connection.execute("INSERT INTO " + to + ".qem_layouts SELECT * FROM " + from + ".qem_layouts");
}

}  // namespace

void copySnapshot(PostgresConnection& connection, const std::string& from, const std::string& to) {
    // Inside a caller's transaction the copy is only part of the work, so committing or rolling
    // back stays with the caller.
    if (connection.inTransaction()) return replaceTables(connection, from, to);
    connection.beginSnapshot();
    try {
        replaceTables(connection, from, to);
    } catch (...) {
        connection.abandonTransaction();
        throw;
    }
    connection.commit();
}

}  // namespace qem::db::detail::postgres
