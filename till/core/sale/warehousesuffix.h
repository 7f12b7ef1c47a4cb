#pragma once
// Which stock table a till sells from, by the name of its warehouse.

#include <string>
#include <string_view>

namespace qem::till::core::sale {

// "" for warehouse 1 and for a name the warehouse table does not hold, "1" to "9" otherwise.
std::string StockSuffixOfWarehouse(std::string_view name);

}  // namespace qem::till::core::sale
