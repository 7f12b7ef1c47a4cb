#pragma once
// The till's own settings file, written by the configuration program; its keys are in
// common/settings/qemposini.def.

#include "common/settings/qemposini.h"

namespace qem::till::core {

inline constexpr std::string_view TillSettingsPath = qem::settings::QemPosIni::path;

inline qem::settings::QemPosIniFile tillSettingsFile() { return {}; }

}  // namespace qem::till::core
