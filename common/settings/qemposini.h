#pragma once
// The keys of the till's settings file as constants, one per key of qemposini.def:
// `qempos::Main::PumpNumber` is [Main] PumpNumber. Read and write them through `QemPosIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct QemPosIni {
    static constexpr std::string_view path = "C:\\QemPos\\QemPos.Ini";
};

using QemPosIniFile = ini::SettingsFile<QemPosIni>;
template <ini::SettingValue T>
using QemPosKey = ini::SettingKey<QemPosIni, T>;

namespace qempos {

#define QEM_SETTINGS_FILE QemPosIni
#define QEM_SETTINGS_DEF "common/settings/qemposini.def"
#include "common/settings/settingconstants.inc"

namespace Printers {
// A printer slot's keys: slot 1 Receipt, 2 Report, 3 Shift, 4 Drop. Each throws std::out_of_range
// for a slot outside 1..4.
const QemPosKey<std::string>& PType(int slot);
const QemPosKey<bool>& CDrawer(int slot);
const QemPosKey<bool>& SPrn(int slot);
}  // namespace Printers

namespace PreSet {
// The waiting price of grade 1..6; std::out_of_range outside.
const QemPosKey<double>& Price(int grade);
}  // namespace PreSet

namespace Drop {
// The value of denomination 1..19; std::out_of_range outside.
const QemPosKey<std::string>& Type(int denomination);
}  // namespace Drop

}  // namespace qempos
}  // namespace qem::settings
