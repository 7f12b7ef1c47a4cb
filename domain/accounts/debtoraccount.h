#pragma once
// An account customer (debtor) as the till reads it from PermData DebtMast: its standing, its
// balance and credit limit, and its discount per litre on grades 1 to 10.

#include "platform/text/currency.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qem::domain::accounts {

inline constexpr int DiscountGrades = 10;

// A booking found its account gone from DebtMast: nothing of it may stand.
class AccountMissing : public std::runtime_error {
public:
    explicit AccountMissing(double accNum);
};

struct DebtorAccount {
    double AccNum = 0;
    std::string AccName;
    bool Disable = false;
    bool ForceOrder = false;
    bool AllowDiscount = false;
    // The account pays at the till: its sales carry a payment as well as the charge.
    bool AllowPriceGroups = false;
    std::string PosAdress3;  // the account's VAT number on its receipts
    std::string TagNumber;
    text::Currency RunningTotalFC;
    text::Currency RunningTotalBO;
    text::Currency AccLimit;
    std::array<text::Currency, DiscountGrades> DiscountGrade{};

    // The balance the till works with: what the forecourt and the back office booked.
    text::Currency balance() const { return RunningTotalFC + RunningTotalBO; }
    // DiscountGrade<n> for grades 1 to 10; none for any other grade.
    text::Currency discountPerLitre(int gradeNumber) const;
};

// An account number as typed: a whole number, leading zeros and all; nothing for any other text.
std::optional<double> accountNumberOf(std::string_view text);
// The number as the fields show it again ("0042" becomes "42").
std::string accountNumberText(double accNum);

// The account of that number; nothing when there is none. Throws the engine's errors when
// DebtMast cannot be read.
std::optional<DebtorAccount> findDebtorAccount(double accNum);

// Every account in DebtMast's order (numbers ascending).
std::vector<DebtorAccount> allDebtorAccounts();

// The credit-limit rule of the ring-off's warning and of the pumps' refusal: an account with a
// limit above 0 is at or over it once its balance reaches the limit; a limit of 0 means none.
bool atCreditLimit(text::Currency balance, text::Currency limit);

// TMainScreen.LoadAccountStatus: the account's standing as the till's checks see it. A missing
// account counts as disabled, with a balance and limit of 0 and no paying at the till.
struct AccountStatus {
    bool disabled = true;  // the result of LoadAccountStatus
    text::Currency AccountBalance;
    text::Currency AccountLimit;
    bool AccountAllowPriceGroups = false;
};
AccountStatus LoadAccountStatus(double accNum);

}  // namespace qem::domain::accounts
