#pragma once
// Pins the tables a query names to the query's own folder. Every folder is attached to one
// connection, so an unqualified name would otherwise find the first folder holding such a
// table. Each table reference (after FROM, JOIN, INTO, UPDATE, TABLE, or a comma in a FROM
// list) is replaced by schema."Table" once the folder's catalogue knows the name; any other
// name there is NoSuchTable, so a query can never reach another folder.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qem::db::detail {

using TableLookup = std::function<std::optional<std::string>(std::string_view name)>;

std::string pinTables(std::string_view sql, const std::string& schema, const TableLookup& lookup);

}  // namespace qem::db::detail
