#pragma once
// An account as the account windows show it: its number, name and balances, the amounts in the
// number format with the currency's decimals.

#include "domain/accounts/debtoraccount.h"
#include "platform/text/currency.h"

#include <string>

namespace qem::till::accounts::debtors {

std::string amountText(text::Currency amount);
// Fixed notation with the currency's decimals, as the ring-offs show amounts.
std::string fixedAmount(text::Currency amount);

struct ShownAccount {
    std::string number;
    std::string name;
    std::string boTotal;       // RunningTotalBO
    std::string fcTotal;       // RunningTotalFC
    std::string accountTotal;  // their sum
};

ShownAccount shownAccountOf(const domain::accounts::DebtorAccount& account);

}  // namespace qem::till::accounts::debtors
