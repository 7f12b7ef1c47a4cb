#pragma once
// The forecourt's serial interfaces in Proto.Ini as constants, one per key of protoini.def:
// `proto::Interface::Port(2)` is [Interface2] Port. Read them through `ProtoIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct ProtoIni {
    static constexpr std::string_view path = "Proto.Ini";
};

using ProtoIniFile = ini::SettingsFile<ProtoIni>;

namespace proto {

#define QEM_SETTINGS_FILE ProtoIni
#define QEM_SETTINGS_DEF "common/settings/protoini.def"
#include "common/settings/settingconstants.inc"

}  // namespace proto
}  // namespace qem::settings
