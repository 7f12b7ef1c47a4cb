#pragma once
// A data folder as the engine's handles share it: its path, and its schema on the connection.

#include "platform/db/detail/connection.h"

#include <filesystem>
#include <string>

namespace qem::db::detail {

class Folder {
public:
    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }
    // Quoted schema name, attaching the folder when needed; valid until the next engine call.
    const std::string& schema() const { return Connection::instance().schemaOf(path_); }

private:
    std::filesystem::path path_;
};

}  // namespace qem::db::detail
