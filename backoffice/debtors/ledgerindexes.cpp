#include "backoffice/debtors/ledgerindexes.h"

#include "backoffice/debtors/ledger.h"
#include "tables/create.h"

#include <exception>

namespace qem::backoffice::debtors {

void RebuildDebTransIndexes(ui::Prompter& prompter)
{
    try {
        tables::createIndexes(kLedgerFolder, kLedgerTable);
    } catch (const std::exception&) {
        prompter.error("Problem with index or table ! ");
    }
}

}  // namespace qem::backoffice::debtors
