#pragma once
// A data folder's schema: named after the computer whose drive holds the folder and its path below
// that drive's root, lower-cased, and kept within the server's 63-byte names by a stable hash of
// the whole name. So every computer of a station names a shared folder alike, and each one's own
// folders stay apart.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qem::db::detail::postgres {

class SchemaNames {
public:
    // A station of one computer: a folder's schema is its path below the station root.
    SchemaNames() = default;
    // `machine` names this computer's C: drive; `drives` each drive letter that stands for
    // another computer's C: drive.
    SchemaNames(std::string machine, std::map<char, std::string> drives);

    std::string of(const std::filesystem::path& folder) const;

private:
    std::string machine_;
    std::map<char, std::string> drives_;
};

// The key of a (quoted) schema's advisory write lock.
std::int64_t lockKey(std::string_view schema);

}  // namespace qem::db::detail::postgres
