#pragma once
// Which stock table a till sells from, by the name of its warehouse.

#include <string>
#include <string_view>

namespace qem::till::core::sale {

// The suffix of the named warehouse's tables (tables/warehousetables.h): "1" to "9" for warehouses
// 2 to 10; "" for warehouse 1, for a number that names no table and for a name the warehouse table
// does not hold.
std::string StockSuffixOfWarehouse(std::string_view name);

}  // namespace qem::till::core::sale
