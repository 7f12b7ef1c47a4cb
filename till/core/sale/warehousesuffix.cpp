/*
 * Looks up a warehouse's number by its name and turns it into the suffix of that warehouse's
 * tables.
 */
#include "till/core/sale/warehousesuffix.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/warehousetables.h"

namespace qem::till::core::sale {

std::string StockSuffixOfWarehouse(std::string_view name)
{
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    std::string suffix;
    for (warehouses.first(); !warehouses.eof(); warehouses.next()) {
        // The match is exact, including case. The loop runs on after a hit, so of two equal names
        // the later row decides.
        if (warehouses.fieldByName(field::StoWH::Name).asString() == name) {
            const auto number = static_cast<int>(warehouses.fieldByName(field::StoWH::Number).asInteger());
            suffix = tables::warehouseTableSuffix(number).value_or("");
        }
    }
    warehouses.close();
    return suffix;
}

}  // namespace qem::till::core::sale
