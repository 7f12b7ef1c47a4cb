#pragma once
// The record of the till's backup sets, Backup.Ini, as constants, one per key of backupini.def:
// `backup::BackUpNu::Count` is [BackUpNu] Count, `backup::Slot::Date(3)` is [3] Date. Read and
// write them through `BackupIniFile`.

#include "platform/ini/settingkey.h"
#include "platform/ini/settingsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

struct BackupIni {
    static constexpr std::string_view path = "C:\\QemPos\\Backup.Ini";
};

using BackupIniFile = ini::SettingsFile<BackupIni>;

namespace backup {

#define QEM_SETTINGS_FILE BackupIni
#define QEM_SETTINGS_DEF "common/settings/backupini.def"
#include "common/settings/settingconstants.inc"

}  // namespace backup
}  // namespace qem::settings
