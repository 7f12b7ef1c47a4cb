#pragma once
// The COD accounts' totals made whole at start.

#include "platform/ui/workprogress.h"

namespace qem::backoffice::debtors {

// Gives every row of PermData COD whose invtotal or paytotal is blank a 0 there; every other value
// stays. One transaction: a failure throws the engine's error and leaves COD as it was.
void ResetCodTotals(ui::WorkProgress& progress);

}  // namespace qem::backoffice::debtors
