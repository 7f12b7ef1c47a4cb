#pragma once
// A data folder's schema: named after its path below the station root, lower-cased, and kept
// within the server's 63-byte names by a stable hash of the whole name.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qem::db::detail::postgres {

std::string schemaName(const std::filesystem::path& folder);
// The key of a (quoted) schema's advisory write lock.
std::int64_t lockKey(std::string_view schema);

}  // namespace qem::db::detail::postgres
