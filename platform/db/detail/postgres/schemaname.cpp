/*
 * Derives a schema name from a folder's path, and a lock key from a schema name. A folder is
 * matched against the mapped drives first, then the station root, and otherwise named by its whole
 * path. Both results rest on the same hash, so changing it would give long names and locks a
 * different identity.
 */
#include "platform/db/detail/postgres/schemaname.h"

#include "platform/db/detail/quoting.h"
#include "platform/paths/paths.h"

#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

namespace qem::db::detail::postgres {
namespace {

constexpr std::size_t kMaxName = 63;

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The folder's path below the drive folder, when it lies there.
std::optional<std::filesystem::path> below(const std::filesystem::path& folder, const std::filesystem::path& drive) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(drive, error);
    if (error) return std::nullopt;
    std::filesystem::path relative = folder.lexically_relative(root);
    // An empty result means there is no relative path, and a leading .. means the folder lies
    // outside the drive.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative;
}

std::string named(const std::string& machine, const std::filesystem::path& path) {
    const std::string name = asciiLower(machine.empty() ? path.generic_string() : machine + "/" + path.generic_string());
    if (name.size() <= kMaxName) return name;
    char suffix[18];
    std::snprintf(suffix, sizeof suffix, "#%016llx", static_cast<unsigned long long>(fnv1a(name)));
    // The suffix is # and 16 hex digits, 17 bytes, so at most 46 bytes of the name stay: 46 + 17 =
    // 63. The hash covers the whole name, keeping long paths with the same beginning apart.
    std::size_t cut = kMaxName - 17;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    return name.substr(0, cut) + suffix;
}

}  // namespace

SchemaNames::SchemaNames(std::string machine, std::map<char, std::string> drives)
    : machine_(std::move(machine)), drives_(std::move(drives)) {}

std::string SchemaNames::of(const std::filesystem::path& folder) const {
    for (const auto& [letter, machine] : drives_) {
        try {
            if (auto relative = below(folder, paths::driveFolder(letter))) return named(machine, *relative);
        } catch (const paths::PathError&) {
            // A drive this computer has not mapped holds none of its folders.
        }
    }
    if (auto relative = below(folder, paths::stationRoot())) return named(machine_, *relative);
    return named(machine_, folder);
}

// Advisory locks take a signed 64-bit key, so the hash's bits are reused as one. Two schemas with
// equal hashes would merely wait for each other.
std::int64_t lockKey(std::string_view schema) { return static_cast<std::int64_t>(fnv1a(schema)); }

}  // namespace qem::db::detail::postgres
