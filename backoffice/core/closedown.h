#pragma once
// The main window's close: the table engine's stale lock files in the back office's folders go
// when the site asks for it ([Main] Delete, read as it is now).

#include <functional>

namespace qem::backoffice::core {

struct LockFileSweeps {
    std::function<void()> deleteTempLockFiles;
    std::function<void()> deleteDataLockFiles;
};

void DeleteLockFilesWhenSet(const LockFileSweeps& sweeps);

}  // namespace qem::backoffice::core
