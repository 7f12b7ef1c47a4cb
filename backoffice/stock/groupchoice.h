#pragma once
// The group chooser that the stock listings show before they print: a warehouse by name, a group
// by description or "All", the order of the listing and whether quantities print. The choice
// returns to the caller, and OK leaves it in the session's chooser results too.

#include "backoffice/core/session.h"
#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/stockorder.h"

#include <string>
#include <vector>

namespace qem::backoffice::stock {

struct GroupChooserLists {
    std::vector<std::string> warehouses;  // StoWH names, in table order
    std::vector<std::string> groups;      // "All", then StoGrp descriptions in table order
};

// Both lists, read afresh from PermData.
GroupChooserLists readGroupChooserLists();

struct GroupChoice {
    bool confirmed = false;
    std::string groupText;  // a description or "All"; empty when no group was offered
    std::string groupCode;  // the text through GroupCodeOf: "All" stays "All"
    std::string warehouseName;
    int warehouseNumber = 0;  // 0: no warehouse 1..10 has the name
    StockOrder order = StockOrder::Numeric;
    bool printQuantity = true;
};

// OK on the chooser whose controls hold `chosen` (its group text, warehouse name, order and
// tick): the choice confirmed, with the group's code and the warehouse's number. The session's
// ChooserConfirmed becomes true, ChosenGroup the code and, for a warehouse 1..10, ChosenWarehouse
// its number; an unknown warehouse leaves ChosenWarehouse as it was.
GroupChoice confirmGroupChoice(core::BackOfficeSession& session, GroupChoice chosen);

}  // namespace qem::backoffice::stock
