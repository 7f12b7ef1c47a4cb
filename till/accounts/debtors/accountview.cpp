/*
 * Formats amounts and assembles the texts an account window shows. Both formatters read the
 * current regional settings at each call and differ only in notation, so a changed setting shows
 * in the next text.
 */
#include "till/accounts/debtors/accountview.h"

#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"

namespace qem::till::accounts::debtors {

std::string amountText(text::Currency amount)
{
    const auto& regional = text::RegionalSettings::current();
    return floatToStrF(amount, text::FloatFormat::Number, 18, regional.currencyDecimals, regional);
}

std::string fixedAmount(text::Currency amount)
{
    const auto& regional = text::RegionalSettings::current();
    return floatToStrF(amount, text::FloatFormat::Fixed, 18, regional.currencyDecimals, regional);
}

ShownAccount shownAccountOf(const domain::accounts::DebtorAccount& account)
{
    // The third amount is account.balance() formatted as one value, not a sum of the two texts
    // before it.
    return {domain::accounts::accountNumberText(account.AccNum), account.AccName, amountText(account.RunningTotalBO),
            amountText(account.RunningTotalFC), amountText(account.balance())};
}

}  // namespace qem::till::accounts::debtors
