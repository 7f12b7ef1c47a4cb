#pragma once
// The tank-gauge program's mailbox QemGaugeWatch.Ini as constants, one per key of
// gaugewatchini.def: `gaugewatch::Main::DoCall` is [Main] DoCall, `gaugewatch::Tank::Net(2)` is
// [Tank2] Net. Read and write them through `GaugeWatchIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct GaugeWatchIni {
    static constexpr std::string_view path = "QemGaugeWatch.Ini";
};

using GaugeWatchIniFile = ini::SettingsFile<GaugeWatchIni>;

namespace gaugewatch {

#define QEM_SETTINGS_FILE GaugeWatchIni
#define QEM_SETTINGS_DEF "common/settings/gaugewatchini.def"
#include "common/settings/settingconstants.inc"

}  // namespace gaugewatch
}  // namespace qem::settings
