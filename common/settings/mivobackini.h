#pragma once
// The back office's settings file MivoBack.Ini as constants, one per key of mivobackini.def:
// `mivoback::Main::MivoBackPath` is [Main] MivoBackPath. Read and write them through
// `MivoBackIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct MivoBackIni {
    static constexpr std::string_view path = "MivoBack.Ini";
};

using MivoBackIniFile = ini::SettingsFile<MivoBackIni>;
template <ini::SettingValue T>
using MivoBackKey = ini::SettingKey<MivoBackIni, T>;

namespace mivoback {

#define QEM_SETTINGS_FILE MivoBackIni
#define QEM_SETTINGS_DEF "common/settings/mivobackini.def"
#include "common/settings/settingconstants.inc"

namespace Main {
// A shop till's drive, 1..10; std::out_of_range outside.
const MivoBackKey<std::string>& POSPath(int till);
}  // namespace Main

namespace Drop {
// The coin and note denominations of row 1..10; std::out_of_range outside.
const MivoBackKey<std::string>& TypeC(int row);
const MivoBackKey<std::string>& TypeN(int row);
}  // namespace Drop

namespace Grades {
// The cost price per litre of grade 1..6; std::out_of_range outside.
const MivoBackKey<std::string>& Grade(int grade);
}  // namespace Grades

}  // namespace mivoback
}  // namespace qem::settings
