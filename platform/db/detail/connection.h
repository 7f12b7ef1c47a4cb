#pragma once
// The process's one SQLite connection. Every data folder in use is attached to it under a schema
// name of its own, so that one transaction can span folders. SQLite attaches at most ten
// databases, so folders are attached on demand and the least recently used idle one is detached
// when room is needed.

#include "platform/db/detail/sqlite.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <sys/types.h>
#include <unordered_map>

namespace qem::db::detail {

class Connection {
public:
    // The calling process's connection; a child made by fork() gets a fresh one, since a
    // connection must never be used by two processes.
    static Connection& instance();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    sqlite3* handle() const { return db_.get(); }

    // The quoted schema name ("\"f3\"") under which the folder's database is attached, attaching
    // it first when needed. DamagedFile when the file is not a database.
    const std::string& schemaOf(const std::filesystem::path& folder);
    // Detaches the folder when its database file was replaced or removed behind our back, so
    // that the next use sees the file that is there now.
    void revalidate(const std::filesystem::path& folder);
    // Detaches the folder before its storage goes; DbError while a transaction uses it.
    void release(const std::filesystem::path& folder);

    // A prepared statement kept for reuse; callers reset it before use (StatementRun).
    std::shared_ptr<Statement> statement(const std::string& sql);

    int transactionDepth() const { return transactionDepth_; }
    // `place`: where the outermost transaction was opened (see checkWritePlace).
    void enterTransaction(int place)
    {
        if (transactionDepth_++ == 0)
            transactionPlace_ = place;
    }
    void leaveTransaction() { --transactionDepth_; }
    int transactionPlace() const { return transactionPlace_; }

    void applyBusyTimeout(int milliseconds);

    // After a damaged file was met: detaches every folder whose file is now missing or damaged.
    // SQLite re-reads all attached schemas after some failures, so one bad file left attached
    // would make every folder's calls fail.
    void detachDamaged();

private:
    Connection();
    struct Attachment {
        std::string schema;
        dev_t device = 0;
        ino_t inode = 0;
    };
    using Lru = std::list<std::string>;  // folder keys, most recent first

    void makeRoom();
    void detachMissing();
    bool detach(const std::string& key);
    void forgetStatementsOf(const std::string& schema);

    ConnectionHandle db_;
    std::unordered_map<std::string, Attachment> attached_;
    Lru recent_;
    std::unordered_map<std::string, std::shared_ptr<Statement>> statements_;
    std::uint64_t nextSchema_ = 1;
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

// Calls detachDamaged on the process's connection, if it has one.
void recoverFromDamage();

}  // namespace qem::db::detail
