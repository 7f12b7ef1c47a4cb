#pragma once
// Tables in one SQLite file inside each data folder, all attached to one connection.

#include "platform/db/detail/backend.h"
#include "platform/db/detail/sqlite/sqlitedialect.h"

namespace qem::db::detail::sqlite {

class SqliteBackend final : public Backend {
public:
    Connection& connection() override;
    bool connected() const override;
    const Dialect& dialect() const override { return dialect_; }

    bool storageExists(const std::filesystem::path& folder) const override;
    std::uintmax_t storageBytes(const std::filesystem::path& folder) const override;
    bool isStorageFile(const std::filesystem::path& file) const override;
    void removeStorage(const std::filesystem::path& folder) override;
    void copyStorage(const std::filesystem::path& from, const std::filesystem::path& to) override;

private:
    SqliteDialect dialect_;
};

// Detaches the damaged folders from the process's connection, if it has one and no transaction
// is open.
void recoverFromDamage();

}  // namespace qem::db::detail::sqlite
