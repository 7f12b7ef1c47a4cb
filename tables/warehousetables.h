#pragma once
// The tables of a warehouse, by its number: warehouse 1 keeps the plain names ("Stock",
// "StMove"), warehouses 2 to 10 add the number less one ("Stock1" to "Stock9"). No other number
// names a table.

#include <optional>
#include <string>
#include <string_view>

namespace qem::tables {

inline constexpr int FirstWarehouse = 1;
inline constexpr int LastWarehouse = 10;

// Whether the number names a warehouse's tables: 1 to 10.
constexpr bool namesWarehouseTables(int warehouse) { return warehouse >= FirstWarehouse && warehouse <= LastWarehouse; }

// "" for warehouse 1, "1" to "9" for warehouses 2 to 10; none for any other number.
std::optional<std::string> warehouseTableSuffix(int warehouse);
// `base` with the warehouse's suffix: ("Stock", 3) gives "Stock2".
std::optional<std::string> warehouseTableName(std::string_view base, int warehouse);

// The warehouse's stock items: "Stock", "Stock1" to "Stock9".
std::optional<std::string> stockTableOfWarehouse(int warehouse);
// The warehouse's movement ledger: "StMove", "StMove1" to "StMove9".
std::optional<std::string> movementTableOfWarehouse(int warehouse);

}  // namespace qem::tables
