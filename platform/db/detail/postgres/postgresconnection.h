#pragma once
// The process's one connection to the station's database. Each data folder is a schema of that
// database, so one server transaction spans folders. Inside a transaction every statement runs
// under a savepoint of its own, so that a failed one leaves the transaction usable.

#include "platform/db/detail/connection.h"
#include "platform/db/detail/postgres/pghandles.h"
#include "platform/db/detail/postgres/schemaname.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qem::db::detail::postgres {

class PostgresConnection final : public Connection {
public:
    // `names` outlives the connection.
    PostgresConnection(const std::string& conninfo, const SchemaNames& names);
    ~PostgresConnection() override;

    PGconn* handle() const { return conn_.get(); }
    std::string nextStatementName() { return "qem_s" + std::to_string(nextStatement_++); }

    // Sends one request in the extended protocol (PQsendQueryPrepared and its kin), so that it can
    // travel in one round trip with the commands around it.
    using Request = std::function<int(PGconn*)>;

    // Makes a request of the server; the result may be a failure, which no longer hurts an open
    // transaction.
    ResultHandle attempt(const Request& request);
    // As attempt for a read the engine wrote itself, without the statement's savepoint: it fails
    // only when its tables are gone or broken, and then its transaction is lost anyway.
    ResultHandle attemptRead(const Request& request);
    // As attempt for a statement that writes the folder reached as `schema`: outside a transaction
    // it takes the folder's write lock first, as a transaction would.
    ResultHandle attemptWrite(const std::string& schema, const Request& request);
    // As attempt, throwing the engine's error for a failure.
    ResultHandle run(std::string_view context, const Request& request);
    // A query with text parameters.
    ResultHandle query(const std::string& sql, std::initializer_list<std::string> parameters);
    // Whether a prepared statement failed because a table it uses was made anew by another program.
    static bool planOutdated(const PGresult* result);
    // Counts the changes of table structure made on this connection: a statement prepared before
    // the last one prepares again, as the server keeps the parameter types it inferred then.
    std::uint64_t structureChanges() const { return structureChanges_; }
    // The table and field of a result column read from a table.
    std::pair<std::string, std::string> columnSource(Oid table, int column);

    const std::string& schemaOf(const std::filesystem::path& folder) override;
    void revalidate(const std::filesystem::path& folder) override { schemas_.erase(folder.string()); }
    void release(const std::filesystem::path& folder) override { schemas_.erase(folder.string()); }

    std::shared_ptr<Statement> statement(const std::string& sql) override;
    std::unique_ptr<Statement> prepareConfined(const std::string& sql, const std::string& schema) override;
    void execute(std::string_view sql) override;
    bool tryExecute(std::string_view sql) noexcept override;
    std::int64_t rowsChanged() const override { return rowsChanged_; }
    std::int64_t lastInsertedRow() const override;
    bool inTransaction() const override;
    void begin() override;
    void commit() override;
    void rollback() override;
    void savepoint(const std::string& name) override;
    void releaseSavepoint(const std::string& name) override;
    bool undoSavepoint(const std::string& name) noexcept override;
    void lockForWriting(const std::string& schema) override;
    // Rolls back the open transaction, also a failed one, for clean-up that must not throw.
    void abandonTransaction() noexcept;
    void applyBusyTimeout(int milliseconds) override;

private:
    // Runs SQL outside the statement savepoints (transaction control).
    void command(const std::string& sql);
    // Sends the requests in one round trip and returns each one's result in order; after a
    // failure the server skips the rest, whose results say so.
    std::vector<ResultHandle> pipeline(std::initializer_list<const Request*> requests);
    // The result of the first request that failed, or of the one at `wanted` when none did.
    static ResultHandle outcome(std::vector<ResultHandle>& results, std::size_t wanted);
    // As attempt and attemptWrite for SQL text of any number of statements (the simple protocol).
    ResultHandle attemptText(const std::string& sql, const std::optional<std::string>& writtenSchema);
    void noteChanges(PGresult* result);

    ConnectionHandle conn_;
    const SchemaNames& names_;
    std::unordered_map<std::string, std::string> schemas_;  // folder → quoted schema
    std::unordered_map<std::string, std::shared_ptr<Statement>> statements_;
    std::uint64_t nextStatement_ = 1;
    // Savepoints open in a transaction that the outermost of them opened; 0 for none.
    int savepointTransaction_ = 0;
    std::int64_t rowsChanged_ = 0;
    std::uint64_t structureChanges_ = 0;
};

}  // namespace qem::db::detail::postgres
