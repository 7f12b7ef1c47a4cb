#include "platform/db/detail/backend.h"

#include "platform/db/detail/sqlite/sqlitebackend.h"

namespace qem::db::detail {

Backend& backend() {
    static sqlite::SqliteBackend inUse;
    return inUse;
}

Connection& Connection::instance() { return backend().connection(); }

int openTransactions() { return backend().connected() ? Connection::instance().transactionDepth() : 0; }

}  // namespace qem::db::detail
