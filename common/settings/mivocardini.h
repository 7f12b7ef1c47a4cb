#pragma once
// The smart-card program's mailbox MivoCard.Ini as constants, one per key of mivocardini.def:
// `mivocard::Main::EndProgram` is [Main] EndProgram. Write them through `MivoCardIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct MivoCardIni {
    static constexpr std::string_view path = "MivoCard.Ini";
};

using MivoCardIniFile = ini::SettingsFile<MivoCardIni>;

namespace mivocard {

#define QEM_SETTINGS_FILE MivoCardIni
#define QEM_SETTINGS_DEF "common/settings/mivocardini.def"
#include "common/settings/settingconstants.inc"

}  // namespace mivocard
}  // namespace qem::settings
