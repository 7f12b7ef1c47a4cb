#pragma once
// The till's own end of month, for a site without a back office: a copy of the permanent tables
// kept under C:\QemPos\Backup\<period>, then, once confirmed, the new period with every account's
// movement of the closed period carried into its 30-day balance, and the month's transaction,
// totaliser and pump histories emptied. The change is one transaction: it happens whole or not
// at all, and it starts only once the copy is known to be complete.

#include "platform/log/errorlog.h"
#include "platform/text/currency.h"
#include "platform/ui/prompter.h"
#include "platform/ui/workprogress.h"

#include <cstdint>
#include <map>

namespace qem::till::setup {

struct MonthEndServices {
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
    ui::WorkProgress& progress;
};

enum class MonthEndOutcome {
    Changed,     // the new period is in the company record
    Declined,    // the copy was made, the period stays
    CopyFailed,  // nothing changed; the copy is incomplete
    Failed,      // nothing changed; the change itself failed
};

struct MonthEndResult {
    MonthEndOutcome outcome = MonthEndOutcome::Declined;
    int period = 0;  // the company record's period afterwards
};

// The period after `period`: 1 after 12.
int nextPeriod(int period);

// Each account's receipts less its payments over the permanent DebTrans rows of `period`, in one
// pass over the table; blank amounts count nothing. Keyed by the whole account number.
std::map<std::int64_t, text::Currency> periodMovements(int period);

// The end of month of `period` (the till's active period), as the manager menu's entry 8 runs it.
// Every refusal and failure is told through the prompter.
MonthEndResult runTillMonthEnd(int period, const MonthEndServices& services);

}  // namespace qem::till::setup
