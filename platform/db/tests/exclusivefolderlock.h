#pragma once
// Another program holding a folder's exclusive lock: while it lasts, no other connection reads or
// writes the folder's tables. For tests of how a program meets a folder it cannot reach.

#include "platform/db/database.h"

#include <memory>

struct sqlite3;

namespace qem::db::testing {

class ExclusiveFolderLock {
public:
    // Waits up to two seconds for the folder's other users; throws when the lock is not had.
    explicit ExclusiveFolderLock(const Database& folder);

private:
    // Closing the connection rolls back its open transaction, which lets the lock go.
    struct Close {
        void operator()(sqlite3* handle) const;
    };
    std::unique_ptr<sqlite3, Close> handle_;
};

}  // namespace qem::db::testing
