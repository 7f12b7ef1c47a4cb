#include "platform/db/detail/postgres/schemaname.h"

#include "platform/db/detail/quoting.h"
#include "platform/paths/paths.h"

#include <cstdio>
#include <system_error>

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

}  // namespace

std::string schemaName(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(paths::stationRoot(), error);
    const std::filesystem::path relative = folder.lexically_relative(root);
    const bool inside = !relative.empty() && *relative.begin() != "..";
    const std::string name = asciiLower((inside ? relative : folder).generic_string());
    if (name.size() <= kMaxName) return name;
    char suffix[18];
    std::snprintf(suffix, sizeof suffix, "#%016llx", static_cast<unsigned long long>(fnv1a(name)));
    std::size_t cut = kMaxName - 17;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    return name.substr(0, cut) + suffix;
}

std::int64_t lockKey(std::string_view schema) { return static_cast<std::int64_t>(fnv1a(schema)); }

}  // namespace qem::db::detail::postgres
