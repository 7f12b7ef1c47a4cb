/*
 * Defines the keys listed in mivocardini.def through the shared include, which takes its input
 * from the three macros.
 */
#include "common/settings/mivocardini.h"

#include "common/settings/numberedsettings.h"

namespace qem::settings::mivocard {

#define QEM_SETTINGS_FILE MivoCardIni
#define QEM_SETTINGS_DEF "common/settings/mivocardini.def"
#define QEM_SETTINGS_NAMESPACE "mivocard"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::mivocard
