#include "platform/db/detail/savepoint.h"

#include "platform/db/detail/connection.h"

namespace qem::db::detail {

Savepoint::Savepoint(std::initializer_list<std::string> schemas) {
    Connection& connection = Connection::instance();
    connection.execute("SAVEPOINT qem_work");
    try {
        for (const auto& schema : schemas) connection.lockForWriting(schema);
    } catch (...) {
        connection.execute("ROLLBACK TO qem_work; RELEASE qem_work");
        throw;
    }
}

Savepoint::~Savepoint() {
    if (open_) Connection::instance().tryExecute("ROLLBACK TO qem_work; RELEASE qem_work");
}

void Savepoint::release() {
    Connection::instance().execute("RELEASE qem_work");
    open_ = false;
}

}  // namespace qem::db::detail
