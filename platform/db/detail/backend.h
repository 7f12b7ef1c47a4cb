#pragma once
// The backend that keeps the process's tables: its connection, its SQL dialect, and the storage
// of each data folder. The engine reaches its backend only through these interfaces.

#include "platform/db/detail/connection.h"
#include "platform/db/detail/dialect.h"
#include "platform/db/detail/statement.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qem::db::detail {

class Backend {
public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    // Made on first use; a child made by fork() makes its own.
    virtual Connection& connection() = 0;
    virtual bool connected() const = 0;
    virtual const Dialect& dialect() const = 0;

    virtual bool storageExists(const std::filesystem::path& folder) const = 0;
    virtual std::uintmax_t storageBytes(const std::filesystem::path& folder) const = 0;
    // Whether the file is one the backend keeps in a data folder's directory.
    virtual bool isStorageFile(const std::filesystem::path& file) const = 0;
    // Removes the folder's tables; the connection must have released it.
    virtual void removeStorage(const std::filesystem::path& folder) = 0;
    // Replaces all of `to`'s tables with a consistent copy of `from`'s, read so that other
    // programs may go on writing `from`. `to`'s storage exists.
    virtual void copyStorage(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

// The backend in use, made on first use.
Backend& backend();

inline const Dialect& dialect() { return backend().dialect(); }
inline std::string quoteIdentifier(std::string_view name) { return dialect().quoteIdentifier(name); }

}  // namespace qem::db::detail
