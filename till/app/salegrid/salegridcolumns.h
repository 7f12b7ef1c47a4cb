#pragma once
// The sale grid's columns: a forecourt till shows the pump, hose and attendant of each line, a
// shop till the product number and the VAT, at widths of its own.

#include "common/tablemodel/gridcolumn.h"

#include <vector>

namespace qem::till::app::salegrid {

// "P", "H", "Description", "Attendant", "Litres", "Money", "Sub Total", "On Hand".
std::vector<tablemodel::GridColumn> forecourtSaleColumns();
// "Plu Number", "Description", "Quantity", "Total Each", "Vat Total", "Total", a copy of the
// total that the grid hides, "On Hand".
std::vector<tablemodel::GridColumn> shopSaleColumns();

// The copy of the total on a shop till.
inline constexpr int ShopHiddenTotalColumn = 6;
// "On Hand": a setting hides it.
inline constexpr int OnHandColumn = 7;

}  // namespace qem::till::app::salegrid
