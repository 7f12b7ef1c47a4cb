/*
 * Recreates the ledger's indexes from the table layout and turns a database error into a message
 * box; an exception of another kind still reaches the caller.
 */
#include "backoffice/debtors/ledgerindexes.h"

#include "backoffice/debtors/ledger.h"
#include "platform/db/errors.h"
#include "tables/create.h"

namespace qem::backoffice::debtors {

void RebuildDebTransIndexes(ui::Prompter& prompter)
{
    try {
        tables::createIndexes(kLedgerFolder, kLedgerTable);
    } catch (const db::DbError&) {
        prompter.error("Problem with index or table ! ");
    }
}

}  // namespace qem::backoffice::debtors
