#pragma once
// The folder a row-changing statement writes, read from its text ("INSERT INTO "s"."t"...,
// UPDATE "s"."t"..., DELETE FROM "s"."t"...), so that it can take the folder's write lock as a
// transaction would.

#include <optional>
#include <string>
#include <string_view>

namespace qem::db::detail::postgres {

// The quoted schema the statement writes; none for any other statement.
std::optional<std::string> writtenSchema(std::string_view sql);

}  // namespace qem::db::detail::postgres
