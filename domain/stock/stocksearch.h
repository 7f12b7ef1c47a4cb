#pragma once
// The stock search both programs show (TfrmSearchMain): a stock table's items with their number,
// description and selling price; typed letters move to the nearest description.

#include "common/tablemodel/tablemodel.h"
#include "platform/db/table.h"

#include <string_view>
#include <vector>

namespace qem::domain::stock {

// "Plunumber", "Description", "SellingPrice".
std::vector<tablemodel::GridColumn> stockSearchColumns();
inline constexpr int StockDescriptionColumn = 1;

// The stock table's index on the description without regard to case.
inline constexpr std::string_view kDescriptionIndex = "Desc";

// Lists the items of `stock` (closed, its filter set) in the order of `index` (kDescriptionIndex,
// or "" for the item number) into `rows`, and closes it again. Throws the engine's errors.
void listStockItems(db::Table& stock, std::string_view index, tablemodel::TableModel& rows);

}  // namespace qem::domain::stock
