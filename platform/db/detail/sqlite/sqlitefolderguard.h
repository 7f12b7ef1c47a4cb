#pragma once
// While a query's text is compiled, SQLite asks this guard about every table it touches: only
// rows of the query's own folder may be read or changed, and no statement may change tables,
// transactions or connection settings (those go through the engine).

#include <sqlite3.h>

#include <string>

namespace qem::db::detail::sqlite {

class SqliteFolderGuard {
public:
    // `schema`: the folder's quoted schema name on `db`.
    SqliteFolderGuard(sqlite3* db, const std::string& schema);
    SqliteFolderGuard(const SqliteFolderGuard&) = delete;
    SqliteFolderGuard& operator=(const SqliteFolderGuard&) = delete;
    ~SqliteFolderGuard();

    // Throws what the guard refused, if it refused anything.
    void throwRefusal() const;

private:
    static int check(void* self, int action, const char* name, const char*, const char* database, const char*);

    sqlite3* db_;
    std::string schema_;
    std::string refusal_;
    bool missingTable_ = false;
};

}  // namespace qem::db::detail::sqlite
