#pragma once
// The shift's auto sales as the auto-sale window lists them, in table order.

#include "common/tablemodel/tablemodel.h"

#include <vector>

namespace qem::till::core::autosale {

// "P", "H", "Time", "FuelType", "Attendant", "Litres", "Money" at their widths.
std::vector<tablemodel::GridColumn> autoSaleColumns();

// The shift's auto sales into `rows`. Throws the engine's errors.
void listAutoSales(tablemodel::TableModel& rows);

}  // namespace qem::till::core::autosale
