#pragma once
// The till's own settings file, written by the configuration program; its keys are in
// common/settings/qemposini.def.

#include "common/settings/qemposini.h"

namespace qem {

inline constexpr std::string_view TillSettingsPath = QemPosIni::path;

inline QemPosIniFile tillSettingsFile() { return {}; }

}  // namespace qem
