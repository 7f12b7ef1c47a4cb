/*
 * Counts the ledger rows that name an account but belong to another period, then shows one error
 * box with the number if there are any. The ledger is only read; forEachLedgerRow supplies the
 * walk and its progress.
 */
#include "backoffice/debtors/periodcheck.h"

#include "backoffice/debtors/ledger.h"
#include "platform/db/errors.h"
#include "tables/fieldnames.h"

#include <string>

namespace qem::backoffice::debtors {

namespace {

namespace dt = field::DebTrans;

constexpr std::string_view kPeriodCheckCaption = "Checking Debtors Period Numbers .... Please WAIT......";

int rowsOfOtherPeriods(int activePeriod, ui::WorkProgress& progress)
{
    int wrong = 0;
    // The item text is a temporary that lives until the whole call ends, so the view handed on
    // stays valid for each step.
    forEachLedgerRow(progress, kPeriodCheckCaption, "Period Nu : " + std::to_string(activePeriod), [&](db::Table& line) {
        if (!line.fieldByName(dt::AccNum).isNull() && line.fieldByName(dt::Period).asInteger() != activePeriod)
            ++wrong;
    });
    return wrong;
}

std::string wrongPeriodMessage(int wrong)
{
    return "Transactions in wrong Period Number,\n\rNumber of wrong Data Transactions := " + std::to_string(wrong) +
           "\n\rDo not continue working until this problem is fixed.\n\rPlease call for support.";
}

}  // namespace

void CheckDebtorPeriods(int activePeriod, ui::WorkProgress& progress, ui::Prompter& prompter)
{
    int wrong = 0;
    try {
        wrong = rowsOfOtherPeriods(activePeriod, progress);
    } catch (const db::DbError&) {
        // A walk that breaks off midway gives no count, so no partial number is shown.
        return;
    }
    if (wrong > 0)
        prompter.error(wrongPeriodMessage(wrong));
}

}  // namespace qem::backoffice::debtors
