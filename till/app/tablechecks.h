#pragma once
// The till's start-up checks of its data folders: folders and aliases made, working tables
// created when missing, permanent and configuration tables reported for QemConfig to create, and
// each table's field count compared with the layout the till expects.

#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/core/settings/tillsettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::till::app {

// Everything the checks need; the settings give the till name and the lock clean-up switch that
// runs after each table is closed.
struct TableCheckContext {
    const core::settings::TillSettings& settings;
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
};

void CheckDataTables(const TableCheckContext& context);

enum class FieldCheck { ConfigData, PermData, DispData, TempData };

// The checks in the order the splash runs them.
inline constexpr FieldCheck AllFieldChecks[] = {FieldCheck::ConfigData, FieldCheck::PermData, FieldCheck::DispData,
                                                FieldCheck::TempData};

// Whether this till runs the check at all.
bool runsFieldCheck(FieldCheck check, std::string_view tillId);

// The findings of one folder, one line each as the splash lists them; empty on a till that does
// not run the check. A table that cannot be opened is reported through the prompter and counts
// as having no fields.
std::vector<std::string> checkFieldCounts(FieldCheck check, const TableCheckContext& context);

// The splash's progress text before the check, and its warning when the check found anything.
std::string_view progressText(FieldCheck check);
std::string_view upgradeWarning(FieldCheck check);

}  // namespace qem::till::app
