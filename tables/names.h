#pragma once
// Table and alias names compare as the table store compared them: without regard to case, and a
// table name with or without its ".db" extension.

#include <string_view>

namespace qem::tables {

bool sameName(std::string_view a, std::string_view b);       // ASCII letters without regard to case
std::string_view withoutDbExtension(std::string_view table);  // "SaleTemp.DB" -> "SaleTemp"

}  // namespace qem::tables
