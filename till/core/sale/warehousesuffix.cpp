#include "till/core/sale/warehousesuffix.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::till::core::sale {

std::string StockSuffixOfWarehouse(std::string_view name)
{
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    std::string suffix;
    for (warehouses.first(); !warehouses.eof(); warehouses.next()) {
        if (warehouses.fieldByName(field::StoWH::Name).asString() == name)
            suffix = std::to_string(warehouses.fieldByName(field::StoWH::Number).asInteger() - 1);
    }
    warehouses.close();
    return suffix == "0" ? std::string() : suffix;
}

}  // namespace qem::till::core::sale
