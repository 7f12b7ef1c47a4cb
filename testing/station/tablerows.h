#pragma once
// Every row of a table, to compare a station's tables before and after.

#include "platform/db/value.h"

#include <string_view>
#include <vector>

namespace qem::testing::station {

using TableRows = std::vector<std::vector<db::Value>>;

TableRows tableRows(std::string_view alias, std::string_view table);
int tableRowCount(std::string_view alias, std::string_view table);

}  // namespace qem::testing::station
