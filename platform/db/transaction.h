#pragma once
// One atomic unit of work across one or more folders: every folder in use is attached to the
// process's one connection, so a commit lands in all of them or in none (rollback journal).
// The destructor rolls back unless commit() ran. Transactions nest: an inner one commits into
// the outer one, or rolls back only its own work.
//
// Nesting is for the operation that opened the outer transaction. Work that an event loop runs
// while the transaction waits (a modal window's loop: a timer, a forecourt poll) is another
// operation: its writes and transactions are refused with WrongPlace, so that it never shares
// the outer transaction's fate.

#include "platform/db/database.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace qem::db {

class Transaction {
public:
    // Takes the write lock of every folder named (waiting at most the busy bound, then Busy), so
    // that another program cannot slip in between the first and the last write.
    explicit Transaction(std::initializer_list<Database> folders);
    explicit Transaction(const std::vector<Database>& folders);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();
    void rollback();
    bool open() const { return open_; }
    // Open and still running in SQLite, which ends a transaction by itself after some failures
    // (a full disk, an I/O error); after that, further writes would no longer be part of it.
    bool intact() const;

private:
    std::vector<Database> folders_;  // kept attached while the transaction runs
    std::string savepoint_;          // empty for the outermost transaction
    bool open_ = false;
};

// True while a transaction is open on the process's connection.
bool transactionOpen();

// How deep in event loops the calling code runs (a Qt program: its thread's loop level). Without
// it every caller counts as one place and nothing is refused.
void setEventLoopDepth(std::function<int()> depth);
// Told of every refused write besides the throw; tests fail on it, since a catch on the way may
// swallow the throw.
void setMisuseReporter(std::function<void(const std::string& what)> reporter);

}  // namespace qem::db
