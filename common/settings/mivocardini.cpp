#include "common/settings/mivocardini.h"

#include "common/settings/numberedsettings.h"

namespace qem::mivocard {

#define QEM_SETTINGS_FILE MivoCardIni
#define QEM_SETTINGS_DEF "common/settings/mivocardini.def"
#define QEM_SETTINGS_NAMESPACE "mivocard"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::mivocard
