#include "domain/accounts/debtoraccount.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qem::domain::accounts {

namespace {

namespace dm = field::DebtMast;

constexpr std::array<db::FieldName, DiscountGrades> DiscountGradeFields{
    dm::DiscountGrade1, dm::DiscountGrade2, dm::DiscountGrade3, dm::DiscountGrade4, dm::DiscountGrade5,
    dm::DiscountGrade6, dm::DiscountGrade7, dm::DiscountGrade8, dm::DiscountGrade9, dm::DiscountGrade10,
};

DebtorAccount readAccount(db::Table& t)
{
    using db::moneyOf;
    DebtorAccount a;
    a.AccNum = t.fieldByName(dm::AccNum).asFloat();
    a.AccName = t.fieldByName(dm::AccName).asString();
    a.Disable = t.fieldByName(dm::Disable).asBoolean();
    a.ForceOrder = t.fieldByName(dm::ForceOrder).asBoolean();
    a.AllowDiscount = t.fieldByName(dm::AllowDiscount).asBoolean();
    a.AllowPriceGroups = t.fieldByName(dm::AllowPriceGroups).asBoolean();
    a.PosAdress3 = t.fieldByName(dm::PosAdress3).asString();
    a.TagNumber = t.fieldByName(dm::TagNumber).asString();
    a.RunningTotalFC = moneyOf(t.fieldByName(dm::RunningTotalFC));
    a.RunningTotalBO = moneyOf(t.fieldByName(dm::RunningTotalBO));
    a.AccLimit = moneyOf(t.fieldByName(dm::AccLimit));
    for (std::size_t g = 0; g < DiscountGradeFields.size(); ++g)
        a.DiscountGrade[g] = moneyOf(t.fieldByName(DiscountGradeFields[g]));
    return a;
}

}  // namespace

AccountMissing::AccountMissing(double accNum)
    : std::runtime_error("Account " + accountNumberText(accNum) + " is not on file.")
{
}

text::Currency DebtorAccount::discountPerLitre(int gradeNumber) const
{
    if (gradeNumber < 1 || gradeNumber > DiscountGrades)
        return {};
    return DiscountGrade[static_cast<std::size_t>(gradeNumber - 1)];
}

std::optional<double> accountNumberOf(std::string_view text)
{
    if (text.empty() || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    long long number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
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
