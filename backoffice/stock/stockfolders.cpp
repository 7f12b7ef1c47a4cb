#include "backoffice/stock/stockfolders.h"

#include "backoffice/core/entrysteps.h"
#include "backoffice/core/tablebootstrap.h"

#include <stdexcept>

namespace qem::backoffice::stock {

StockFolders StockFolders::ofAliases()
{
    return {db::Database::fromAlias("PermData"), db::Database::fromAlias("MivoBack")};
}

WarehouseTables WarehouseTables::of(int warehouse)
{
    if (warehouse < 1 || warehouse > kWarehouses)
        throw std::out_of_range("warehouse " + std::to_string(warehouse) + " names no stock table");
    return {core::StockTableOf(warehouse), core::stockMovementTable(warehouse - 1)};
}

}  // namespace qem::backoffice::stock
