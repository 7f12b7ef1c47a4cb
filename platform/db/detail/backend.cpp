/*
 * Picks the one backend the engine works through, server or local files, and hands out its
 * connection. The choice is kept in function statics and made again only when the station root
 * differs from the last one.
 */
#include "platform/db/detail/backend.h"

#include "platform/db/detail/postgres/postgresbackend.h"
#include "platform/db/detail/postgres/serversettings.h"
#include "platform/db/detail/sqlite/sqlitebackend.h"
#include "platform/paths/paths.h"

#include <memory>

namespace qem::db::detail {

// Chosen per station: its settings are read again when the station root changes.
Backend& backend() {
    static sqlite::SqliteBackend files;
    static std::unique_ptr<postgres::PostgresBackend> server;
    static std::filesystem::path station;
    static Backend* chosen = nullptr;
    const std::filesystem::path root = paths::stationRoot();
    if (chosen && root == station) return *chosen;
    std::optional<postgres::StationServer> settings = postgres::stationServer();
    if (!settings) {
        chosen = &files;
    } else {
        // Equal settings keep the present server object and its connection; otherwise the old
        // object is destroyed and references to it end.
        if (!server || server->server() != *settings)
            server = std::make_unique<postgres::PostgresBackend>(std::move(*settings));
        chosen = server.get();
    }
    // Set last, so that a throw above leaves the choice to be tried again on the next call.
    station = root;
    return *chosen;
}

Connection& Connection::instance() { return backend().connection(); }

// Asking connected() first avoids making a connection merely to count.
int openTransactions() { return backend().connected() ? Connection::instance().transactionDepth() : 0; }

}  // namespace qem::db::detail
