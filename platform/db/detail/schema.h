#pragma once
// SQL text for a table's structure. Every name here comes from a checked layout and is quoted.

#include "platform/db/layout.h"

#include <string>

namespace qem::db::detail {

// The layout with its names checked (no empty or duplicate fields, keys and indexes over its own
// fields) and spelled as its fields are; DbError / NoSuchField otherwise.
TableLayout checkedLayout(const TableLayout& layout);

std::string createTableSql(const std::string& schema, const TableLayout& layout);
// Creates the primary-key index and every secondary index of the layout.
void createIndexes(const std::string& schema, const TableLayout& layout);
void dropIndexes(const std::string& schema, const TableLayout& layout);
void createIndex(const std::string& schema, const TableLayout& layout, const IndexDef& index, bool primary);
void dropIndex(const std::string& schema, const std::string& table, const std::string& index);

// The layout's field whose name matches without regard to case; -1 when none does.
int fieldPosition(const TableLayout& layout, std::string_view name);

}  // namespace qem::db::detail
