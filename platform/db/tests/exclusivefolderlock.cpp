#include "platform/db/tests/exclusivefolderlock.h"

#include "platform/db/detail/backend.h"
#include "platform/db/detail/postgres/pghandles.h"
#include "platform/db/detail/postgres/postgresbackend.h"
#include "platform/db/detail/postgres/schemaname.h"
#include "platform/db/detail/sqlite/sqlitestorage.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace qem::db::testing {
namespace {

// An exclusive transaction on the folder's database file.
class FileSession final : public ExclusiveFolderLock::Session {
public:
    explicit FileSession(const Database& folder) {
        const std::string file = detail::sqlite::storageFile(folder.folder()).string();
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open(file.c_str(), &raw);
        handle_.reset(raw);
        if (opened != SQLITE_OK) throw std::runtime_error("cannot open " + file + ": " + sqlite3_errmsg(raw));
        sqlite3_busy_timeout(raw, 2000);
        if (sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot lock " + file + ": " + sqlite3_errmsg(raw));
    }

private:
    // Closing the connection rolls back its open transaction, which lets the lock go.
    struct Close {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
    };
    std::unique_ptr<sqlite3, Close> handle_;
};

// A transaction of another session on the server that holds the folder's write lock and every
// table of its schema in the mode that no reader passes.
class ServerSession final : public ExclusiveFolderLock::Session {
public:
    ServerSession(const Database& folder, const std::string& conninfo)
        : connection_(PQconnectdb(conninfo.c_str())) {
        if (PQstatus(connection_.get()) != CONNECTION_OK)
            throw std::runtime_error(std::string("cannot reach the server: ") + PQerrorMessage(connection_.get()));
        const std::string schema = detail::Connection::instance().schemaOf(folder.folder());
        run("BEGIN; SET LOCAL lock_timeout = 2000; SELECT pg_advisory_xact_lock(" +
            std::to_string(detail::postgres::lockKey(schema)) + ")");
        run("DO $$DECLARE t text; BEGIN FOR t IN SELECT format('%I.%I', schemaname, tablename) FROM pg_tables "
            "WHERE quote_ident(schemaname) = '" + schema + "' LOOP EXECUTE 'LOCK TABLE ' || t || "
            "' IN ACCESS EXCLUSIVE MODE'; END LOOP; END$$");
    }

private:
    void run(const std::string& sql) {
        const detail::postgres::ResultHandle result(PQexec(connection_.get(), sql.c_str()));
        if (!detail::postgres::succeeded(result.get()))
            throw std::runtime_error("cannot lock the folder: " + std::string(PQresultErrorMessage(result.get())));
    }

    // Ending the session rolls back its transaction, which lets the locks go.
    detail::postgres::ConnectionHandle connection_;
};

}  // namespace

ExclusiveFolderLock::ExclusiveFolderLock(const Database& folder) {
    if (const auto* server = dynamic_cast<const detail::postgres::PostgresBackend*>(&detail::backend()))
        session_ = std::make_unique<ServerSession>(folder, server->server().conninfo);
    else
        session_ = std::make_unique<FileSession>(folder);
}

ExclusiveFolderLock::~ExclusiveFolderLock() = default;

}  // namespace qem::db::testing
