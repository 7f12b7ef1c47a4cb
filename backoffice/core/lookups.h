#pragma once
// Look-ups by name over small permanent tables, each reading the whole table: the last matching
// row wins. The engine's failure to open the table reaches the caller.

#include <string>
#include <string_view>

namespace qem::backoffice::core {

// The `Number` of the PermData `StoWH` row whose `Name` equals `name` exactly; 0 when none does.
int WarehouseNumberOf(std::string_view name);

// The `Group` code of the PermData `StoGrp` row whose `Description` equals `description` exactly;
// the description itself when none does (so "All" stays "All").
std::string GroupCodeOf(std::string_view description);

}  // namespace qem::backoffice::core
