#pragma once
// The till's own settings file, written by the configuration program.

#include "platform/ini/inifile.h"

namespace qem {

inline constexpr const char* TillSettingsPath = "C:\\QemPos\\QemPos.Ini";

inline IniFile tillSettingsFile() { return IniFile(TillSettingsPath); }

}  // namespace qem
