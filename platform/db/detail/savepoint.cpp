#include "platform/db/detail/savepoint.h"

#include "platform/db/detail/connection.h"

namespace qem::db::detail {

void lockForWriting(const std::string& schema) {
    // A write statement takes the lock even when it changes nothing.
    execute(Connection::instance().handle(), "DELETE FROM " + schema + ".qem_layouts WHERE 0");
}

Savepoint::Savepoint(std::initializer_list<std::string> schemas) {
    execute(Connection::instance().handle(), "SAVEPOINT qem_work");
    try {
        for (const auto& schema : schemas) lockForWriting(schema);
    } catch (...) {
        execute(Connection::instance().handle(), "ROLLBACK TO qem_work; RELEASE qem_work");
        throw;
    }
}

Savepoint::~Savepoint() {
    if (open_) sqlite3_exec(Connection::instance().handle(), "ROLLBACK TO qem_work; RELEASE qem_work", nullptr, nullptr, nullptr);
}

void Savepoint::release() {
    execute(Connection::instance().handle(), "RELEASE qem_work");
    open_ = false;
}

}  // namespace qem::db::detail
