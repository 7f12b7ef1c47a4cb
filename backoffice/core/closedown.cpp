/*
 * Runs the caller's two sweeps, temp before data, only with the switch on; an empty function then
 * throws.
 */
#include "backoffice/core/closedown.h"

#include "common/settings/mivobackini.h"

namespace qem::backoffice::core {

void DeleteLockFilesWhenSet(const LockFileSweeps& sweeps)
{
    if (!settings::MivoBackIniFile().read(settings::mivoback::Main::Delete))
        return;
    sweeps.deleteTempLockFiles();
    sweeps.deleteDataLockFiles();
}

}  // namespace qem::backoffice::core
