#pragma once
// The process's one connection to the backend. Every data folder in use is reachable on it under
// a schema name of its own, so that one transaction can span folders.

#include "platform/db/detail/statement.h"
#include "platform/db/layout.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

namespace qem::db::detail {

class Connection {
public:
    // The connection of the backend in use; a child made by fork() gets a fresh one, since a
    // connection must never be used by two processes.
    static Connection& instance();

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection() = default;

    // The quoted schema name under which the folder's tables are reached, making its storage
    // (with the catalogue) on first use. DamagedFile when the storage is not readable.
    virtual const std::string& schemaOf(const std::filesystem::path& folder) = 0;
    // Forgets the folder when its storage was replaced or removed behind our back, so that the
    // next use sees the storage that is there now.
    virtual void revalidate(const std::filesystem::path& folder) = 0;
    // Lets the folder go before its storage goes; DbError while a transaction uses it.
    virtual void release(const std::filesystem::path& folder) = 0;

    // A prepared statement kept for reuse; callers reset it before use (StatementRun).
    virtual std::shared_ptr<Statement> statement(const std::string& sql) = 0;
    // A statement of a query that may reach only the folder reached as `schema`, and that changes
    // no table, transaction or connection setting: NoSuchTable for a table outside it, DbError
    // for a statement that is not allowed.
    virtual std::unique_ptr<Statement> prepareConfined(const std::string& sql, const std::string& schema) = 0;
    // Runs SQL that returns no rows.
    virtual void execute(std::string_view sql) = 0;
    // As execute, for clean-up that must not throw: false when it failed.
    virtual bool tryExecute(std::string_view sql) noexcept = 0;
    // The rows the last finished INSERT, UPDATE or DELETE changed.
    virtual std::int64_t rowsChanged() const = 0;
    // The row identity of the last row inserted (see Dialect::returningRowIdentity).
    virtual std::int64_t lastInsertedRow() const = 0;
    // Whether a transaction is open; the backend may end one by itself after some failures.
    virtual bool inTransaction() const = 0;
    // Transactions and savepoints; a savepoint opened outside a transaction opens one.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void savepoint(const std::string& name) = 0;
    virtual void releaseSavepoint(const std::string& name) = 0;
    // Undoes the work since the savepoint and ends it; false when that failed.
    virtual bool undoSavepoint(const std::string& name) noexcept = 0;
    // Takes the folder's write lock for the current transaction (waiting at most the busy bound).
    virtual void lockForWriting(const std::string& schema) = 0;
    virtual void applyBusyTimeout(int milliseconds) = 0;

    // The engine's own count of the transactions it opened, and where the outermost one was
    // opened (see checkWritePlace).
    int transactionDepth() const { return transactionDepth_; }
    void enterTransaction(int place) {
        if (transactionDepth_++ > 0) return;
        transactionPlace_ = place;
        transactionLayouts_.clear();
    }
    void leaveTransaction() { --transactionDepth_; }
    int transactionPlace() const { return transactionPlace_; }

    // The layouts read inside the transaction now open, by schema and table: while it lasts no
    // other program re-creates a table it has used, so each is read once (readLayout). Forgotten
    // when work of the transaction is undone and when a folder is copied or dropped.
    std::map<std::string, std::optional<TableLayout>>& transactionLayouts() { return transactionLayouts_; }
    void forgetLayouts() { transactionLayouts_.clear(); }

private:
    std::map<std::string, std::optional<TableLayout>> transactionLayouts_;
    int transactionDepth_ = 0;
    int transactionPlace_ = 0;
};

// The open transactions of the process's connection; 0 when it has none (or no connection yet).
int openTransactions();

// Refuses (WrongPlace) a write or a nested transaction while a transaction that was opened in
// another place is open.
void checkWritePlace(const std::string& what);
// Where the caller stands now.
int currentPlace();

}  // namespace qem::db::detail
