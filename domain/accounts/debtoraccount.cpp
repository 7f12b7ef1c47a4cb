/*
 * Reads DebtMast rows into DebtorAccount values and applies the till's account rules to them.
 * readAccount is the single place where a row becomes an account, so findDebtorAccount,
 * allDebtorAccounts and, through the first, LoadAccountStatus treat blank fields alike. Each
 * lookup opens the table, copies what it needs and closes it, so results are snapshots that do not
 * follow later bookings.
 */
#include "domain/accounts/debtoraccount.h"

#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "tables/rows/debtmast.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qem::domain::accounts {

namespace {

using DiscountGradeMember = std::optional<text::Currency> row::DebtMast::*;
// Position g holds the field of grade g + 1, so the order matters; an entry left out would be a
// null member pointer that readAccount then follows.
constexpr std::array<DiscountGradeMember, DiscountGrades> DiscountGradeMembers{
    &row::DebtMast::DiscountGrade1, &row::DebtMast::DiscountGrade2, &row::DebtMast::DiscountGrade3,
    &row::DebtMast::DiscountGrade4, &row::DebtMast::DiscountGrade5, &row::DebtMast::DiscountGrade6,
    &row::DebtMast::DiscountGrade7, &row::DebtMast::DiscountGrade8, &row::DebtMast::DiscountGrade9,
    &row::DebtMast::DiscountGrade10,
};

// A blank field reads as 0, false or "".
DebtorAccount readAccount(db::Table& t)
{
    const row::DebtMast r = row::DebtMast::read(t);
    const text::Currency none;
    DebtorAccount a;
    a.AccNum = r.AccNum.value_or(0);
    a.AccName = r.AccName;
    a.Disable = r.Disable.value_or(false);
    a.ForceOrder = r.ForceOrder.value_or(false);
    a.AllowDiscount = r.AllowDiscount.value_or(false);
    a.AllowPriceGroups = r.AllowPriceGroups.value_or(false);
    a.PosAdress3 = r.PosAdress3;
    a.TagNumber = r.TagNumber;
    a.RunningTotalFC = r.RunningTotalFC.value_or(none);
    a.RunningTotalBO = r.RunningTotalBO.value_or(none);
    a.AccLimit = r.AccLimit.value_or(none);
    for (std::size_t g = 0; g < DiscountGradeMembers.size(); ++g)
        a.DiscountGrade[g] = (r.*DiscountGradeMembers[g]).value_or(none);
    return a;
}

}  // namespace

AccountMissing::AccountMissing(double accNum)
    : std::runtime_error("Account " + accountNumberText(accNum) + " is not on file.")
{
}

text::Currency DebtorAccount::discountPerLitre(int gradeNumber) const
{
    // Checked before the index is formed: grade 3 reads element 2, while grade 0 or 11 gives a
    // zero amount.
    if (gradeNumber < 1 || gradeNumber > DiscountGrades)
        return {};
    return DiscountGrade[static_cast<std::size_t>(gradeNumber - 1)];
}

std::optional<double> accountNumberOf(std::string_view text)
{
    // all_of is true for empty text, hence the separate test. The unsigned char parameter keeps
    // isdigit defined for bytes above 127.
    if (text.empty() || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    long long number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Too many digits for a long long end here as no number instead of a wrong one.
    if (error != std::errc{} || stop != text.data() + text.size())
        return std::nullopt;
    return static_cast<double>(number);
}

std::string accountNumberText(double accNum) { return text::floatToStr(accNum); }

std::optional<DebtorAccount> findDebtorAccount(double accNum)
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    std::optional<DebtorAccount> found;
    if (debtors.findKey({accNum}))
        found = readAccount(debtors);
    debtors.close();
    return found;
}

std::vector<DebtorAccount> allDebtorAccounts()
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    std::vector<DebtorAccount> all;
    for (debtors.first(); !debtors.eof(); debtors.next())
        all.push_back(readAccount(debtors));
    debtors.close();
    return all;
}

bool atCreditLimit(text::Currency balance, text::Currency limit)
{
    // A limit of 1000 is reached at a balance of 1000.00 but not at 999.99; with a limit of 0 the
    // first test fails whatever the balance.
    return limit > text::Currency{} && balance >= limit;
}

AccountStatus LoadAccountStatus(double accNum)
{
    AccountStatus status;
    if (const auto account = findDebtorAccount(accNum)) {
        status.disabled = account->Disable;
        status.AccountBalance = account->balance();
        status.AccountLimit = account->AccLimit;
        status.AccountAllowPriceGroups = account->AllowPriceGroups;
    }
    return status;
}

}  // namespace qem::domain::accounts
