#pragma once
// The start's check that the ledger holds only rows of the active period.

#include "platform/ui/prompter.h"
#include "platform/ui/workprogress.h"

namespace qem::backoffice::debtors {

// Counts the back office's DebTrans rows that name an account but carry a Period other than
// `activePeriod` (a blank one included) and, when there is one, says so in an error box. A table
// failure ends the check without a word.
void CheckDebtorPeriods(int activePeriod, ui::WorkProgress& progress, ui::Prompter& prompter);

}  // namespace qem::backoffice::debtors
