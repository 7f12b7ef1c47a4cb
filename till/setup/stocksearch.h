#pragma once
// The stock search (TfrmSearchMain): the till's shop items in the order of their descriptions.

#include "common/tablemodel/tablemodel.h"
#include "till/core/settings/tillsettings.h"

#include <vector>

namespace qem::till::setup {

// "Plunumber", "Description", "SellingPrice".
std::vector<tablemodel::GridColumn> stockSearchColumns();
inline constexpr int StockDescriptionColumn = 1;

// Every item of the till's stock table into `rows`, by description without regard to case.
// Throws the engine's errors.
void listStock(const core::settings::TillSettings& settings, tablemodel::TableModel& rows);

}  // namespace qem::till::setup
