#pragma once
// Another program holding a folder's exclusive lock: while it lasts, no other connection reads or
// writes the folder's tables. For tests of how a program meets a folder it cannot reach.

#include "platform/db/database.h"

#include <memory>

namespace qem::db::testing {

class ExclusiveFolderLock {
public:
    // Waits up to two seconds for the folder's other users; throws when the lock is not had.
    explicit ExclusiveFolderLock(const Database& folder);
    ~ExclusiveFolderLock();
    ExclusiveFolderLock(const ExclusiveFolderLock&) = delete;
    ExclusiveFolderLock& operator=(const ExclusiveFolderLock&) = delete;

    // The other program's session, as its backend keeps it; ending it lets the lock go.
    class Session {
    public:
        virtual ~Session() = default;
    };

private:
    std::unique_ptr<Session> session_;
};

}  // namespace qem::db::testing
