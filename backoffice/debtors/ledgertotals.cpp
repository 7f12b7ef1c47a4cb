/*
 * Sums one period's ledger rows per account in memory, then walks DebtMast and writes the totals
 * to each account. The ledger is read to its end before the DebtMast transaction starts, so a
 * ledger failure is met before an account is touched. Standard exceptions from either stage go to
 * the error log instead of the caller.
 */
#include "backoffice/debtors/ledgertotals.h"

#include "backoffice/debtors/ledger.h"
#include "domain/accounts/ledgerbooking.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"

#include <exception>
#include <map>
#include <string>

namespace qem::backoffice::debtors {

namespace {

namespace dm = field::DebtMast;
namespace dt = field::DebTrans;
using domain::accounts::BalanceChange;

constexpr std::string_view kTotalsCaption = "Calculating MivoBack Totals .... Please WAIT......";
constexpr std::string_view kAccountsTable = "DebtMast";

// What the ledger's rows of the period add up to per account number.
std::map<double, BalanceChange> periodTotals(int activePeriod, ui::WorkProgress& progress)
{
    // Keyed by the account number as a double: a ledger row meets its account only when both
    // fields give exactly the same value.
    std::map<double, BalanceChange> totals;
    forEachLedgerRow(progress, kTotalsCaption, {}, [&](db::Table& line) {
        const auto account = line.fieldByName(dt::AccNum);
        if (account.isNull() || line.fieldByName(dt::Period).asInteger() != activePeriod)
            return;
        // A new account starts from an empty BalanceChange. Receipts of 100.10 and 0.00 with a
        // payment of 40.05 add up to 100.10 and 40.05.
        totals[account.asFloat()] +=
            BalanceChange{db::moneyOf(line.fieldByName(dt::Receipt)), db::moneyOf(line.fieldByName(dt::Payment))};
    });
    return totals;
}

// The DebtMast row the cursor is on, given its period's receipts and payments.
void writeAccountTotals(db::Table& account, const BalanceChange& period)
{
    const auto money = [&](db::FieldName name) { return db::moneyOf(account.fieldByName(name)); };
    const text::Currency current = period.balance();
    // Buckets of 10.00, 20.00 and 5.25 give 35.25 aged; with a current balance of 60.05 the whole
    // balance is 95.30.
    const text::Currency aged = money(dm::_30Days) + money(dm::_60Days) + money(dm::_90Days);
    account.edit();
    // The sums stay in fixed point until here and become doubles only for these two fields, so
    // adding many cents gathers no rounding error.
    account.fieldByName(dm::BoReceipt).setAsFloat(period.receipts.toDouble());
    account.fieldByName(dm::BoPayment).setAsFloat(period.payments.toDouble());
    account.fieldByName(dm::Current).setValue(db::moneyValue(current));
    account.fieldByName(dm::DAmount).setValue(db::moneyValue(aged));
    account.fieldByName(dm::_120Days).setValue(db::moneyValue(aged + current));
    account.fieldByName(dm::RunningTotalBO).setValue(db::moneyValue(aged + current));
    account.post();
}

void recalculate(int activePeriod, ui::WorkProgress& progress)
{
    const auto totals = periodTotals(activePeriod, progress);
    const auto accountsFolder = db::Database::fromAlias(tables::aliasName(tables::Folder::PermData));
    db::Transaction allOrNone({accountsFolder});
    db::Table accounts(accountsFolder, kAccountsTable);
    accounts.open();
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const auto found = totals.find(accounts.fieldByName(dm::AccNum).asFloat());
        // An account without rows this period is still written, with zero receipts and payments;
        // this clears what an earlier run left there.
        writeAccountTotals(accounts, found == totals.end() ? BalanceChange{} : found->second);
    }
    accounts.close();
    allOrNone.commit();
}

}  // namespace

void TryRecalcBackOfficeTotals(int activePeriod, ui::WorkProgress& progress, const log::ErrorLog& errorLog)
{
    // Catches more than the engine's errors, because money sums can also fail, as when the buckets
    // exceed what the type holds.
    try {
        recalculate(activePeriod, progress);
    } catch (const std::exception& error) {
        try {
            errorLog.WriteErrorLog("MivoBack Totals not calculated, DebtMast left as it was - " +
                                   std::string(error.what()));
        } catch (const std::exception&) {
            // Nothing more can tell of it; the start goes on either way.
        }
    }
}

}  // namespace qem::backoffice::debtors
