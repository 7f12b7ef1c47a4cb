#pragma once
// The sound program's mailbox MivoSnd.Ini as constants, one per key of mivosndini.def:
// `mivosnd::Main::DoCall` is [Main] DoCall. Read and write them through `MivoSndIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct MivoSndIni {
    static constexpr std::string_view path = "MivoSnd.Ini";
};

using MivoSndIniFile = ini::SettingsFile<MivoSndIni>;

namespace mivosnd {

#define QEM_SETTINGS_FILE MivoSndIni
#define QEM_SETTINGS_DEF "common/settings/mivosndini.def"
#include "common/settings/settingconstants.inc"

}  // namespace mivosnd
}  // namespace qem::settings
