/*
 * Includes the shared settingdefinitions.inc with the file type, key list and namespace name of
 * MivoSnd.Ini set beforehand as macros.
 */
#include "common/settings/mivosndini.h"

#include "common/settings/numberedsettings.h"

namespace qem::settings::mivosnd {

#define QEM_SETTINGS_FILE MivoSndIni
#define QEM_SETTINGS_DEF "common/settings/mivosndini.def"
#define QEM_SETTINGS_NAMESPACE "mivosnd"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::mivosnd
