#pragma once
// The accounts' receipts and payments of the active period, rebuilt from the period's account
// lines at the till's start: DebtMast PermReceipt and Permpayment.

namespace qem::domain::accounts {

// TMainScreen.RecalcPermTotals: every account's totals to 0, then each line of PermData DebTrans
// of `activePeriod` that was not imported adds its receipt and payment to its account (a line
// whose account is gone is passed over). One transaction: a failure anywhere leaves every
// account as it was and gives false; a station without accounts has nothing to rebuild.
bool RecalcPermTotals(int activePeriod);

}  // namespace qem::domain::accounts
