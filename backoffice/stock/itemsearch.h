#pragma once
// The stock item searches' logic: the items TfrmSearchMain lists, in description or number order,
// and Tfrmsearchplu's move of an open stock table to the nearest description.

#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/stockorder.h"
#include "common/tablemodel/tablemodel.h"
#include "common/tablemodel/typeahead.h"
#include "platform/db/table.h"

#include <string>

namespace qem::backoffice::stock {

// The keys the searches take besides letters: TfrmSearchMain none, Tfrmsearchplu blanks.
inline constexpr tablemodel::SearchKeys kSearchMainKeys{};
inline constexpr tablemodel::SearchKeys kSearchPluKeys{.blanks = true};

// What TfrmSearchMain lists.
struct StockSearchScope {
    std::string stockTable = "Stock";  // the warehouse's PermData stock table
    std::string group = kAllGroups;    // "All" lists every item; a StoGrp code only its items
};

// The scope's items in `order` into `rows` (made with domain::stock::stockSearchColumns()).
// Throws the engine's errors.
void listStockItems(const StockSearchScope& scope, StockOrder order, tablemodel::TableModel& rows);

// The item number listed in `row`.
double itemNumberAt(const tablemodel::TableModel& rows, int row);

// Puts the open `stock` table in description order, on the first item whose description is at
// or after `text` without regard to case (the last item when none is).
void moveToNearestDescription(db::Table& stock, const std::string& text);

}  // namespace qem::backoffice::stock
