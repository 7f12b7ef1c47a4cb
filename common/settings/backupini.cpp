/*
 * Defines the keys listed in backupini.def by setting three macros that settingdefinitions.inc
 * reads when it is included.
 */
#include "common/settings/backupini.h"

#include "common/settings/numberedsettings.h"

namespace qem::settings::backup {

#define QEM_SETTINGS_FILE BackupIni
#define QEM_SETTINGS_DEF "common/settings/backupini.def"
#define QEM_SETTINGS_NAMESPACE "backup"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::backup
