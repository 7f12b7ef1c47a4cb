#include "till/accounts/debtors/accountview.h"

#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"

namespace qem::debtors {

std::string amountText(Currency amount)
{
    const auto& regional = RegionalSettings::current();
    return floatToStrF(amount, FloatFormat::Number, 18, regional.currencyDecimals, regional);
}

std::string fixedAmount(Currency amount)
{
    const auto& regional = RegionalSettings::current();
    return floatToStrF(amount, FloatFormat::Fixed, 18, regional.currencyDecimals, regional);
}

ShownAccount shownAccountOf(const ledger::DebtorAccount& account)
{
    return {ledger::accountNumberText(account.AccNum), account.AccName, amountText(account.RunningTotalBO),
            amountText(account.RunningTotalFC), amountText(account.balance())};
}

}  // namespace qem::debtors
