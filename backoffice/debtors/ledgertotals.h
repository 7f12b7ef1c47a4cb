#pragma once
// The back office's side of every account's totals, recomputed from its ledger of the period.

#include "platform/log/errorlog.h"
#include "platform/ui/workprogress.h"

namespace qem::backoffice::debtors {

// Recomputes every account of PermData DebtMast from the back office's DebTrans rows of
// `activePeriod`: BoReceipt and BoPayment become the sums of the account's Receipt and Payment,
// Current := BoReceipt - BoPayment, DAmount := 30Days + 60Days + 90Days, and the whole balance
// 120Days := RunningTotalBO := DAmount + Current. A row without an account, or of an account not on file,
// counts for none. One transaction: on a failure DebtMast stays exactly as it was, one line goes to
// `errorLog` (the back office's Error.Log) and the call returns as usual, so the caller goes on.
void TryRecalcBackOfficeTotals(int activePeriod, ui::WorkProgress& progress, const log::ErrorLog& errorLog);

}  // namespace qem::backoffice::debtors
