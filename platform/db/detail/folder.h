#pragma once
// A data folder as the engine's handles share it: its location, and its schema on the connection.

#include "platform/db/detail/connection.h"
#include "platform/db/location.h"

#include <filesystem>
#include <string>

namespace qem::db::detail {

class Folder {
public:
    explicit Folder(Location location) : location_(std::move(location)) {}
    const Location& location() const { return location_; }
    const std::filesystem::path& path() const { return location_.folder(); }
    // Quoted schema name, attaching the folder when needed; valid until the next engine call.
    const std::string& schema() const { return Connection::instance().schemaOf(path()); }

private:
    Location location_;
};

}  // namespace qem::db::detail
