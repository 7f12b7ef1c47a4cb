#pragma once
// The lock-file and index upkeep the splash runs at creation, each step switched on by its own
// [Startup] key of the till's settings file.

#include "common/settings/qemposini.h"
#include "platform/ui/prompter.h"

#include <string_view>

namespace qem::till::app {

// Runs the steps that the settings switch on, for the till named `tillId`. A failed index rebuild
// shows its own error box and the next one follows.
void runStartupUpkeep(const settings::QemPosIniFile& settings, std::string_view tillId, ui::Prompter& prompter);

}  // namespace qem::till::app
