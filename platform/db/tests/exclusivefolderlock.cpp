#include "platform/db/tests/exclusivefolderlock.h"

#include "platform/db/detail/sqlite/sqlitestorage.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace qem::db::testing {

void ExclusiveFolderLock::Close::operator()(sqlite3* handle) const { sqlite3_close(handle); }

ExclusiveFolderLock::ExclusiveFolderLock(const Database& folder) {
    const std::string file = detail::sqlite::storageFile(folder.folder()).string();
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(file.c_str(), &raw);
    handle_.reset(raw);
    if (opened != SQLITE_OK) throw std::runtime_error("cannot open " + file + ": " + sqlite3_errmsg(raw));
    sqlite3_busy_timeout(raw, 2000);
    if (sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot lock " + file + ": " + sqlite3_errmsg(raw));
}

}  // namespace qem::db::testing
