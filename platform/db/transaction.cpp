#include "platform/db/transaction.h"

#include "platform/db/detail/connection.h"
#include "platform/db/detail/folder.h"
#include "platform/db/errors.h"

#include <algorithm>

namespace qem::db {
namespace {

using detail::Connection;

std::function<int()>& eventLoopDepth() {
    static std::function<int()> depth;
    return depth;
}

std::function<void(const std::string&)>& misuseReporter() {
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

}  // namespace

namespace detail {

int currentPlace() { return eventLoopDepth() ? eventLoopDepth()() : 0; }

void checkWritePlace(const std::string& what) {
    if (openTransactions() == 0 || currentPlace() == Connection::instance().transactionPlace()) return;
    const std::string refusal = what + " refused: it runs from an event loop inside another operation's open "
                                       "transaction (opened at loop level " +
                                std::to_string(Connection::instance().transactionPlace()) + ", now at " +
                                std::to_string(currentPlace()) + ")";
    if (misuseReporter()) misuseReporter()(refusal);
    throw WrongPlace(refusal);
}

}  // namespace detail

bool transactionOpen() { return detail::openTransactions() > 0; }

void setEventLoopDepth(std::function<int()> depth) { eventLoopDepth() = std::move(depth); }

void setMisuseReporter(std::function<void(const std::string& what)> reporter) {
    misuseReporter() = std::move(reporter);
}

Transaction::Transaction(std::initializer_list<Database> folders) : Transaction(std::vector<Database>(folders)) {}

Transaction::Transaction(const std::vector<Database>& folders) : folders_(folders) {
    // Every program locks folders in the same order, so two transactions over the same folders
    // wait for each other instead of each holding one and failing on the other.
    std::ranges::sort(folders_, [](const Database& a, const Database& b) { return a.folder() < b.folder(); });
    detail::checkWritePlace("A nested transaction");
    Connection& connection = Connection::instance();
    const int depth = connection.transactionDepth();
    // A folder attached inside the transaction would lose its catalogue to a rollback; outside
    // any transaction, attach every folder first.
    if (depth == 0)
        for (const auto& folder : folders_) folder.attached().schema();
    if (depth == 0)
        connection.begin();
    else {
        savepoint_ = "qem_nested_" + std::to_string(depth);
        connection.savepoint(savepoint_);
    }
    connection.enterTransaction(detail::currentPlace());
    open_ = true;
    try {
        for (const auto& folder : folders_) connection.lockForWriting(folder.attached().schema());
    } catch (...) {
        rollback();
        throw;
    }
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        rollback();
    } catch (...) {
        // A destructor cannot report; the backend has rolled back what it could.
    }
}

void Transaction::commit() {
    if (!open_) return;
    if (savepoint_.empty())
        Connection::instance().commit();
    else
        Connection::instance().releaseSavepoint(savepoint_);
    open_ = false;
    Connection::instance().leaveTransaction();
}

bool Transaction::intact() const { return open_ && Connection::instance().inTransaction(); }

void Transaction::rollback() {
    if (!open_) return;
    open_ = false;
    Connection::instance().forgetLayouts();  // a layout written by the undone work is gone with it
    Connection::instance().leaveTransaction();
    if (savepoint_.empty()) {
        // After some failures the backend has already ended the transaction itself.
        if (Connection::instance().inTransaction()) Connection::instance().rollback();
    } else if (!Connection::instance().undoSavepoint(savepoint_)) {
        throw DbError("Cannot roll back to " + savepoint_);
    }
}

}  // namespace qem::db
