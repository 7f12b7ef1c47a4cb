/*
 * Defines the keys listed in gaugewatchini.def, with the macros set before the include to select
 * list, file type and namespace.
 */
#include "common/settings/gaugewatchini.h"

#include "common/settings/numberedsettings.h"

namespace qem::settings::gaugewatch {

#define QEM_SETTINGS_FILE GaugeWatchIni
#define QEM_SETTINGS_DEF "common/settings/gaugewatchini.def"
#define QEM_SETTINGS_NAMESPACE "gaugewatch"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::gaugewatch
