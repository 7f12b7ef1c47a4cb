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
#include <string>
#include <unordered_map>
#include <utility>

namespace qem::db::detail::postgres {

class PostgresConnection final : public Connection {
public:
    // `names` outlives the connection.
    PostgresConnection(const std::string& conninfo, const SchemaNames& names);
    ~PostgresConnection() override;

    PGconn* handle() const { return conn_.get(); }
    std::string nextStatementName() { return "qem_s" + std::to_string(nextStatement_++); }

    // Makes a call to the server; the result may be a failure, which no longer hurts an open
    // transaction.
    ResultHandle attempt(const std::function<PGresult*()>& call);
    // As attempt for a statement that writes the folder reached as `schema`: outside a transaction
    // it takes the folder's write lock first, as a transaction would.
    ResultHandle attemptWrite(const std::string& schema, const std::function<PGresult*()>& call);
    // As attempt, throwing the engine's error for a failure.
    ResultHandle run(std::string_view context, const std::function<PGresult*()>& call);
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
