// A warehouse's tables by its number: only warehouses 1 to 10 name a table.

#include "tables/warehousetables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qem::tables {
namespace {

TEST(WarehouseTables, OnlyWarehousesOneToTenNameATable)
{
    struct Case {
        int warehouse;
        // Empty means that no table is named; warehouse 1 expects a present but empty suffix,
        // which does not compare equal to std::nullopt.
        std::optional<std::string> suffix;
        std::optional<std::string> stock;
        std::optional<std::string> movement;
    };
    // Both ends of the range, 1 and 10, with the numbers just outside, 0 and 11, and a negative
    // one.
    const Case cases[] = {
        {1, "", "Stock", "StMove"},
        {2, "1", "Stock1", "StMove1"},
        {10, "9", "Stock9", "StMove9"},
        {0, std::nullopt, std::nullopt, std::nullopt},
        {11, std::nullopt, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warehouse);
        EXPECT_EQ(warehouseTableSuffix(c.warehouse), c.suffix);
        EXPECT_EQ(stockTableOfWarehouse(c.warehouse), c.stock);
        EXPECT_EQ(movementTableOfWarehouse(c.warehouse), c.movement);
    }
    // Warehouse 4 takes suffix 3, and the lower-case base keeps its case.
    EXPECT_EQ(warehouseTableName("stock", 4), "stock3") << "the base as given";
}

}  // namespace
}  // namespace qem::tables
