/*
 * Includes the shared settingdefinitions.inc with its three macros set for Proto.Ini, whose keys
 * lie in numbered sections.
 */
#include "common/settings/protoini.h"

#include "common/settings/numberedsettings.h"

namespace qem::settings::proto {

#define QEM_SETTINGS_FILE ProtoIni
#define QEM_SETTINGS_DEF "common/settings/protoini.def"
#define QEM_SETTINGS_NAMESPACE "proto"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::proto
