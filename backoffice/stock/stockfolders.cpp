/*
 * Resolves the two database aliases to folders and a warehouse number to its pair of table names.
 */
#include "backoffice/stock/stockfolders.h"

#include "tables/warehousetables.h"

#include <stdexcept>

namespace qem::backoffice::stock {

StockFolders StockFolders::ofAliases()
{
    return {db::Database::fromAlias("PermData"), db::Database::fromAlias("MivoBack")};
}

WarehouseTables WarehouseTables::of(int warehouse)
{
    // Tested first because the optionals below are dereferenced without a check, which is
    // undefined when they are empty.
    if (!tables::namesWarehouseTables(warehouse))
        throw std::out_of_range("warehouse " + std::to_string(warehouse) + " names no stock table");
    return {*tables::stockTableOfWarehouse(warehouse), *tables::movementTableOfWarehouse(warehouse)};
}

}  // namespace qem::backoffice::stock
