/*
 * Writes account rows to the permanent DebTrans and carries their money to DebtMast in two steps.
 * Appending stores a row at once and adds its receipt and payment to a sum kept per account;
 * posting then moves each account once by its sum. Rows that are appended but not posted leave the
 * totals behind, and since posting does not clear the sums, it belongs once at the end of a
 * booking.
 */
#include "domain/accounts/ledgerbooking.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/rows/appendrow.h"

#include <stdexcept>

namespace qem::domain::accounts {

namespace {

namespace dm = field::DebtMast;

// PermReceipt and Permpayment are floating fields.
void addToFloatTotal(db::Table& account, db::FieldName total, text::Currency amount)
{
    // A zero amount leaves the field unwritten, so a blank total stays blank.
    if (amount == text::Currency())
        return;
    db::Field field = account.fieldByName(total);
    field.setAsFloat((text::Currency::fromDouble(field.asFloat()) + amount).toDouble());
}

}  // namespace

BalanceChange& BalanceChange::operator+=(const BalanceChange& other)
{
    receipts += other.receipts;
    payments += other.payments;
    return *this;
}

BalanceChange changeOf(const PermanentLine& row)
{
    return {row.Receipt.value_or(text::Currency{}), row.Payment.value_or(text::Currency{})};
}

void addToPeriodTotals(db::Table& account, const BalanceChange& change)
{
    addToFloatTotal(account, dm::PermReceipt, change.receipts);
    addToFloatTotal(account, dm::Permpayment, change.payments);
}

void moveAccountTotals(double accNum, const BalanceChange& change)
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    if (!debtors.findKey({accNum}))
        throw AccountMissing(accNum);
    debtors.edit();
    db::Field balance = debtors.fieldByName(dm::RunningTotalFC);
    balance.setValue(db::moneyValue(db::moneyOf(balance) + change.balance()));
    addToPeriodTotals(debtors, change);
    debtors.post();
    debtors.close();
}

void LedgerBooking::append(const PermanentLine& row)
{
    // The account is the key of the sums, so a row without one is refused before anything is
    // written.
    if (!row.AccNum)
        throw std::logic_error("a DebTrans row without its account");
    tables::rows::appendRow("PermData", "DebTrans", row);
    changes_[*row.AccNum] += changeOf(row);
}

void LedgerBooking::postToAccounts() const
{
    for (const auto& [accNum, change] : changes_)
        moveAccountTotals(accNum, change);
}

}  // namespace qem::domain::accounts
