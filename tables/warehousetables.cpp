/*
 * Turns a warehouse number into table names; warehouseTableSuffix alone judges the range, and the
 * other functions pass its empty result on.
 */
#include "tables/warehousetables.h"

namespace qem::tables {

std::optional<std::string> warehouseTableSuffix(int warehouse)
{
    if (warehouse < FirstWarehouse || warehouse > LastWarehouse)
        return std::nullopt;
    // Warehouse 10 gives "9"; warehouse 1 gives an empty string, which is a value, not a missing
    // result.
    return warehouse == FirstWarehouse ? std::string() : std::to_string(warehouse - 1);
}

std::optional<std::string> warehouseTableName(std::string_view base, int warehouse)
{
    const auto suffix = warehouseTableSuffix(warehouse);
    if (!suffix)
        return std::nullopt;
    return std::string(base) + *suffix;
}

std::optional<std::string> stockTableOfWarehouse(int warehouse) { return warehouseTableName("Stock", warehouse); }

std::optional<std::string> movementTableOfWarehouse(int warehouse) { return warehouseTableName("StMove", warehouse); }

}  // namespace qem::tables
