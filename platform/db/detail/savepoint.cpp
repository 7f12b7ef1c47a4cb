/*
 * Opens a savepoint, takes the write locks under it, and undoes everything on destruction unless
 * release succeeded.
 */
#include "platform/db/detail/savepoint.h"

#include "platform/db/detail/connection.h"

namespace qem::db::detail {
namespace {

const std::string kName = "qem_work";

}  // namespace

Savepoint::Savepoint(std::initializer_list<std::string> schemas) {
    Connection& connection = Connection::instance();
    connection.savepoint(kName);
    try {
        for (const auto& schema : schemas) connection.lockForWriting(schema);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the savepoint is undone
        // here.
        connection.undoSavepoint(kName);
        throw;
    }
}

Savepoint::~Savepoint() {
    if (open_) Connection::instance().undoSavepoint(kName);
}

void Savepoint::release() {
    Connection::instance().releaseSavepoint(kName);
    // Cleared last, so a failed release is still undone.
    open_ = false;
}

}  // namespace qem::db::detail
