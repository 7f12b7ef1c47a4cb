#pragma once
// The shift's receipts as the reprint and void list shows them: one row per RepRec row, in the
// table's order.

#include "common/tablemodel/tablemodel.h"

#include <vector>

namespace qem::till::core::receipt {

// "Invoice", "Time", "P", "Attendant", "Total", "Tendered", "PayType"; money in the currency format.
std::vector<tablemodel::GridColumn> reprintColumns();

// The shift's receipts into `rows`. Throws the table engine's errors when RepRec cannot be read.
void listReprints(tablemodel::TableModel& rows);

// Who opened the list (`AttendantSearchCaller`): what OK does with the chosen receipt.
enum class ReprintListCaller { Reprint = 1, Void = 2 };

}  // namespace qem::till::core::receipt
