/*
 * Serves the whole process from one SQLite connection, made on first use and shared by all backend
 * objects. Calls about a folder's files go straight to the storage functions, while copyStorage
 * also needs the connection.
 */
#include "platform/db/detail/sqlite/sqlitebackend.h"

#include "platform/db/detail/sqlite/sqliteconnection.h"
#include "platform/db/detail/sqlite/sqlitestorage.h"

#include <memory>
#include <pthread.h>

namespace qem::db::detail::sqlite {
namespace {

std::unique_ptr<SqliteConnection>& current() {
    static std::unique_ptr<SqliteConnection> connection;
    return connection;
}

// A child made by fork() drops the inherited connection without closing it: closing would
// touch the parent's locks and files.
void forgetInheritedConnection() { (void)current().release(); }

SqliteConnection& sqliteConnection() {
    auto& connection = current();
    if (!connection) {
        // The fork handler is registered once, along with the first connection, however often a
        // child makes a new one.
        static const bool registered = ::pthread_atfork(nullptr, nullptr, forgetInheritedConnection) == 0;
        (void)registered;
        connection = std::make_unique<SqliteConnection>();
    }
    return *connection;
}

}  // namespace

Connection& SqliteBackend::connection() { return sqliteConnection(); }

bool SqliteBackend::connected() const { return current() != nullptr; }

bool SqliteBackend::storageExists(const std::filesystem::path& folder) const { return sqlite::storageExists(folder); }

std::uintmax_t SqliteBackend::storageBytes(const std::filesystem::path& folder) const {
    return sqlite::storageBytes(folder);
}

bool SqliteBackend::isStorageFile(const std::filesystem::path& file) const { return sqlite::isStorageFile(file); }

void SqliteBackend::removeStorage(const std::filesystem::path& folder) { sqlite::removeStorage(folder); }

void SqliteBackend::copyStorage(const std::filesystem::path& from, const std::filesystem::path& to) {
    SqliteConnection& connection = sqliteConnection();
    // schemaOf attaches the target folder if needed, so the copy is written through the shared
    // connection and not behind its back.
    sqlite::copyStorage(from, connection.handle(), connection.schemaOf(to), to);
}

void recoverFromDamage() {
    // Reads current() directly, so an error raised while the first connection is still being made
    // finds none and does nothing.
    const auto& connection = current();
    if (connection && !connection->inTransaction()) connection->detachDamaged();
}

}  // namespace qem::db::detail::sqlite
