#pragma once
// The one rule by which an account's totals follow its books: every row a booking appends to the
// permanent DebTrans raises its account by its Receipt and lowers it by its Payment. The
// account's RunningTotalFC moves by the difference and the period's PermReceipt and Permpayment
// by each, so that they always equal what the account's rows add up to (a sale that the account
// pays at the till carries both on each row and leaves the balance where it was).

#include "domain/accounts/accountrows.h"
#include "platform/db/table.h"

#include <map>

namespace qem::domain::accounts {

struct BalanceChange {
    text::Currency receipts;
    text::Currency payments;

    text::Currency balance() const { return receipts - payments; }
    BalanceChange& operator+=(const BalanceChange& other);
};

// What one DebTrans row does to its account: its Receipt and Payment (a blank counts as 0).
BalanceChange changeOf(const PermanentLine& row);

// Moves the account's RunningTotalFC, PermReceipt and Permpayment by the change. Throws
// AccountMissing when the account is not on file.
void moveAccountTotals(double accNum, const BalanceChange& change);

// The period's PermReceipt and Permpayment of the DebtMast row being edited, raised by the change.
void addToPeriodTotals(db::Table& account, const BalanceChange& change);

// One booking's permanent DebTrans rows, and what they change on their accounts.
class LedgerBooking {
public:
    // Appends the row to PermData DebTrans; its change goes to the account the row names.
    void append(const PermanentLine& row);
    // Moves every account the rows named by what its rows add up to. Throws AccountMissing when
    // one is not on file.
    void postToAccounts() const;

private:
    std::map<double, BalanceChange> changes_;
};

}  // namespace qem::domain::accounts
