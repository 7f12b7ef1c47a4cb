/*
 * Copies the whole drop set-up between MivoBack.Ini and one struct, using the same keys in both
 * directions.
 */
#include "backoffice/core/dropdenominations.h"

#include "common/settings/mivobackini.h"

namespace qem::backoffice::core {

namespace drop = settings::mivoback::Drop;

DropDenominations readDropDenominations()
{
    const settings::MivoBackIniFile ini;
    DropDenominations read;
    for (int row = 1; row <= kDropRows; ++row) {
        // The keys count rows from 1 and the arrays from 0: row 10 is Type10C and Type10N in the
        // file and index 9 here.
        read.coins[row - 1] = ini.read(drop::TypeC(row));
        read.notes[row - 1] = ini.read(drop::TypeN(row));
    }
    read.includeDrops = ini.read(drop::Include);
    return read;
}

void writeDropDenominations(const DropDenominations& denominations)
{
    settings::MivoBackIniFile ini;
    for (int row = 1; row <= kDropRows; ++row) {
        ini.write(drop::TypeC(row), denominations.coins[row - 1]);
        ini.write(drop::TypeN(row), denominations.notes[row - 1]);
    }
    ini.write(drop::Include, denominations.includeDrops);
}

}  // namespace qem::backoffice::core
