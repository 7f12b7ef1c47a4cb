#pragma once
// The till's stock search (TfrmSearchMain): its shop items in the order of their descriptions.

#include "common/tablemodel/tablemodel.h"
#include "till/core/settings/tillsettings.h"

namespace qem::till::setup {

// Every item of the till's stock table into `rows`, by description without regard to case.
// Throws the engine's errors.
void listStock(const core::settings::TillSettings& settings, tablemodel::TableModel& rows);

}  // namespace qem::till::setup
