#pragma once
// The lock-file and index upkeep the splash runs at creation, each step switched on by its own
// [Startup] key of the till's settings file.

#include "common/settings/qemposini.h"
#include "platform/ui/prompter.h"

#include <cstddef>
#include <string_view>

namespace qem::till::app {

// Deletes up to `limit` files of the folder whose extension is `extension` (without regard to
// case), in the order the folder lists them; every failure is ignored.
void deleteMatching(std::string_view stationFolder, std::string_view extension, std::size_t limit);

// Runs the steps that the settings switch on, for the till named `tillId`. A failed index rebuild
// shows its own error box and the next one follows.
void runStartupUpkeep(const settings::QemPosIniFile& settings, std::string_view tillId, ui::Prompter& prompter);

}  // namespace qem::till::app
