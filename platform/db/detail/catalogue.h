#pragma once
// The layouts of a folder's tables, kept in the folder's own database (table qem_layouts) so that
// every program reads a table with the layout it was created with.

#include "platform/db/layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db::detail {

inline constexpr std::string_view kCatalogueTable = "qem_layouts";

// "PayType", "paytype.db" and "PAYTYPE.DB" all name PayType.
std::string tableKey(std::string_view name);
bool equalNames(std::string_view a, std::string_view b);

std::string encodeLayout(const TableLayout& layout);
TableLayout decodeLayout(std::string_view text);  // DamagedFile when it does not parse

// Makes the catalogue table in `schema` when it has none.
std::string createCatalogueSql(const std::string& schema);

// `schema` is a quoted schema name from Connection::schemaOf.
std::optional<TableLayout> readLayout(const std::string& schema, std::string_view table);
std::vector<std::string> catalogueNames(const std::string& schema);
void writeLayout(const std::string& schema, const TableLayout& layout);
void removeLayout(const std::string& schema, std::string_view table);

// The table's next autoincrement number; runs inside the caller's savepoint so that a failed
// insert takes the number back. Numbers are never reused, also after deletes.
std::int64_t nextAutoIncrement(const std::string& schema, const std::string& table);
// Records an explicit autoincrement value, so that later numbers follow it.
void noteAutoIncrement(const std::string& schema, const std::string& table, std::int64_t value);
std::int64_t lastAutoIncrement(const std::string& schema, const std::string& table);

}  // namespace qem::db::detail
