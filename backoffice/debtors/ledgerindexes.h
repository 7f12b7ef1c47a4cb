#pragma once
// The ledger's indexes made anew at start, when the settings ask for it.

#include "platform/ui/prompter.h"

namespace qem::backoffice::debtors {

// Gives the back office's DebTrans every index of its layout again (the primary key on SearchNum,
// ByTNum on AccNum) and rebuilds them. A failure (no such alias or table, the folder busy) shows
// "Problem with index or table ! " and returns.
void RebuildDebTransIndexes(ui::Prompter& prompter);

}  // namespace qem::backoffice::debtors
