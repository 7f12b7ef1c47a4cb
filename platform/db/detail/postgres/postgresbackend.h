#pragma once
// Tables on a PostgreSQL server: one database per station, one schema per data folder, and one
// connection per process.

#include "platform/db/detail/backend.h"
#include "platform/db/detail/postgres/postgresconnection.h"
#include "platform/db/detail/postgres/postgresdialect.h"
#include "platform/db/detail/postgres/schemaname.h"
#include "platform/db/detail/postgres/serversettings.h"

#include <memory>
#include <string>
#include <sys/types.h>

namespace qem::db::detail::postgres {

class PostgresBackend final : public Backend {
public:
    explicit PostgresBackend(StationServer server)
        : server_(std::move(server)), names_(server_.machine, server_.drives) {}
    ~PostgresBackend() override;

    const StationServer& server() const { return server_; }

    Connection& connection() override { return serverConnection(); }
    bool connected() const override { return connection_ && owner_ == ::getpid(); }
    const Dialect& dialect() const override { return dialect_; }

    bool storageExists(const std::filesystem::path& folder) const override;
    std::uintmax_t storageBytes(const std::filesystem::path& folder) const override;
    // The tables live on the server: no file in a folder is the backend's.
    bool isStorageFile(const std::filesystem::path&) const override { return false; }
    void removeStorage(const std::filesystem::path& folder) override;
    void copyStorage(const std::filesystem::path& from, const std::filesystem::path& to) override;

private:
    PostgresConnection& serverConnection() const;

    StationServer server_;
    SchemaNames names_;
    PostgresDialect dialect_;
    mutable std::unique_ptr<PostgresConnection> connection_;
    mutable pid_t owner_ = 0;
};

}  // namespace qem::db::detail::postgres
