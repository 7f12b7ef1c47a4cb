/*
 * Keeps one server connection per process, opened on first use, and treats a data folder as the
 * schema that names_ gives for it. The storage methods go through serverConnection, which gives a
 * forked child a connection of its own.
 */
#include "platform/db/detail/postgres/postgresbackend.h"

#include "platform/db/detail/postgres/snapshotcopy.h"

#include <unistd.h>

namespace qem::db::detail::postgres {

PostgresBackend::~PostgresBackend() {
    // A child made by fork() must not close its parent's session.
    if (owner_ != ::getpid()) (void)connection_.release();
}

PostgresConnection& PostgresBackend::serverConnection() const {
    if (connection_ && owner_ != ::getpid()) (void)connection_.release();  // inherited through fork()
    if (!connection_) {
        connection_ = std::make_unique<PostgresConnection>(server_.conninfo, names_);
        owner_ = ::getpid();
    }
    return *connection_;
}

bool PostgresBackend::storageExists(const std::filesystem::path& folder) const {
    const ResultHandle found =
        serverConnection().query("SELECT 1 FROM pg_namespace WHERE nspname = $1", {names_.of(folder)});
    return PQntuples(found.get()) > 0;
}

std::uintmax_t PostgresBackend::storageBytes(const std::filesystem::path& folder) const {
    const ResultHandle size = serverConnection().query(
        "SELECT coalesce(sum(pg_total_relation_size(c.oid)), 0) FROM pg_class c "
        "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1 AND c.relkind = 'r'",
        {names_.of(folder)});
    // The sum is 0 for a schema without tables. Only relkind 'r' is counted because a table's
    // total size already includes its indexes.
    return std::strtoull(PQgetvalue(size.get(), 0, 0), nullptr, 10);
}

void PostgresBackend::removeStorage(const std::filesystem::path& folder) {
    PostgresConnection& connection = serverConnection();
    connection.release(folder);
    connection.execute("DROP SCHEMA IF EXISTS " + dialect_.quoteIdentifier(names_.of(folder)) + " CASCADE");
}

void PostgresBackend::copyStorage(const std::filesystem::path& from, const std::filesystem::path& to) {
    PostgresConnection& connection = serverConnection();
    // schemaOf creates a schema whose catalogue is missing, so the target is there before the copy
    // starts.
    copySnapshot(connection, connection.schemaOf(from), connection.schemaOf(to));
}

}  // namespace qem::db::detail::postgres
