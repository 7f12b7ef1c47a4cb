#pragma once
// Writing whole rows by field name, for the demo station's seed.

#include "platform/db/fieldname.h"
#include "platform/db/value.h"

#include <string_view>
#include <utility>
#include <vector>

namespace qem::testing::demo {

// A row as (field, value) pairs.
using DemoRow = std::vector<std::pair<db::FieldName, db::Value>>;

// Appends the rows to a table of the alias.
void appendRows(std::string_view alias, std::string_view table, const std::vector<DemoRow>& rows);

// Sets the fields of the row whose primary key is `key`; the row must exist.
void editRow(std::string_view alias, std::string_view table, const db::Value& key, const DemoRow& row);

// An amount written as text ("22.49") as the tables store money.
db::Value money(std::string_view amount);

}  // namespace qem::testing::demo
