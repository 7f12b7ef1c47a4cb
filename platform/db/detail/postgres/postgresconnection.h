#pragma once
// The process's one connection to the station's database. Each data folder is a schema of that
// database, so one server transaction spans folders. Inside a transaction every statement runs
// under a savepoint of its own, so that a failed one leaves the transaction usable.
//
// A lost connection is made anew on the next use outside a transaction, as a new session: the
// statements prepared and the schemas known in the old one are forgotten. A transaction that was
// open when it broke is gone with it, and every call inside it fails (ServerUnreachable) until it
// ends.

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
    // The session that statements are prepared in, connecting anew first when the connection was
    // lost and no transaction is open; ServerUnreachable when it cannot be made.
    std::uint64_t session();
    // Lets go of a statement prepared in `session`; one of an earlier session went with it.
    void deallocate(const std::string& name, std::uint64_t session) noexcept;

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
    // Inside a transaction a schema it already uses cannot go (its tables' locks stand in the way),
    // so it is checked again only between transactions.
    void revalidate(const std::filesystem::path& folder) override {
        if (!inTransaction()) schemas_.erase(folder.string());
    }
    void release(const std::filesystem::path& folder) override { schemas_.erase(folder.string()); }

    std::shared_ptr<Statement> statement(const std::string& sql) override;
    std::unique_ptr<Statement> prepareConfined(const std::string& sql, const std::string& schema) override;
    void execute(std::string_view sql) override;
    bool tryExecute(std::string_view sql) noexcept override;
    std::int64_t rowsChanged() const override { return rowsChanged_; }
    std::int64_t lastInsertedRow() const override;
    bool inTransaction() const override;
    void begin() override;
    // Begins a transaction that reads one snapshot (REPEATABLE READ), ended by commit or abandonTransaction.
    void beginSnapshot();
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
    // The connection for a new piece of work: made anew when it was lost and no transaction is
    // open; ServerUnreachable when a transaction was open or it cannot be made.
    PGconn* live();
    // The connection for the open transaction's own commands, never made anew.
    PGconn* intact() const;
    bool lost() const { return PQstatus(conn_.get()) != CONNECTION_OK; }
    // Reads what the server sent while nothing was asked of it, so that a connection it closed
    // meanwhile (a restart, a session ended) is known lost before work is sent on it.
    bool closedWhileIdle();
    // Whether the engine has a transaction open: a lost connection must not be replaced under it.
    bool workOpen() const { return transactionDepth() > 0 || savepointTransaction_ > 0 || snapshot_; }
    void reconnect();
    // What each session needs before its first statement.
    void startSession();
    void beginWith(std::string_view sql);
    // Runs SQL outside the statement savepoints (transaction control).
    void command(const std::string& sql);
    // Sends the requests in one round trip and returns each one's result in order; after a
    // failure the server skips the rest, whose results say so. The caller has made sure the
    // connection lives (live()).
    std::vector<ResultHandle> pipeline(std::initializer_list<const Request*> requests);
    // The result of the first request that failed, or of the one at `wanted` when none did.
    static ResultHandle outcome(std::vector<ResultHandle>& results, std::size_t wanted);
    // As attempt and attemptWrite for SQL text of any number of statements (the simple protocol).
    ResultHandle attemptText(const std::string& sql, const std::optional<std::string>& writtenSchema);
    void noteChanges(PGresult* result);
    // Undoes the failed statement's work inside the transaction, back to its own savepoint.
    void undoStatement() noexcept;

    ConnectionHandle conn_;
    const SchemaNames& names_;
    std::unordered_map<std::string, std::string> schemas_;  // folder → quoted schema
    std::unordered_map<std::string, std::shared_ptr<Statement>> statements_;
    std::uint64_t nextStatement_ = 1;
    // Savepoints open in a transaction that the outermost of them opened; 0 for none.
    int savepointTransaction_ = 0;
    bool snapshot_ = false;  // a transaction opened by beginSnapshot
    std::uint64_t session_ = 1;
    bool keepSession_ = false;  // while a statement is let go: never connect anew
    std::int64_t rowsChanged_ = 0;
    std::uint64_t structureChanges_ = 0;
};

}  // namespace qem::db::detail::postgres
