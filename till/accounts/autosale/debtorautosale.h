#pragma once
// An auto sale of an account's vehicle, booked to the account: its forecourt balance, the shift's
// account-sales line and a transaction in the permanent and in the shift's DebTrans, under the
// till's next invoice number. It prints nothing and keeps a record of its own, so a sale being
// rung off at the counter meanwhile is left alone.

#include "domain/accounts/debtoraccount.h"
#include "domain/accounts/fueldiscount.h"
#include "platform/clock/clock.h"
#include "platform/text/currency.h"
#include "till/forecourt/posting/postingscreen.h"

#include <functional>
#include <optional>

namespace qem::till::accounts::autosale {

// What the account is charged for the delivery, by the account discount on fuel
// (fueldiscount.h); a sale whose account is not on file pays the pump's money. The discount per
// litre is the account's for the grade whether or not the account may have it, as the
// transaction records it.
struct AutoSaleCharge {
    text::Currency pumpTotal;
    text::Currency discountedPumpTotal;
    text::Currency pplDiscount;
    text::Currency amount() const { return discountedPumpTotal; }
    text::Currency discount() const { return pumpTotal - discountedPumpTotal; }
};
AutoSaleCharge chargeAutoSale(const std::optional<domain::accounts::DebtorAccount>& account,
                              const std::optional<domain::accounts::FuelGrade>& grade,
                              const domain::accounts::FuelDelivery& delivery);

struct DebtorAutoSaleEnvironment {
    clock::Clock& clock;
    std::function<int()> GetActivePeriod;
    std::function<int()> CurrentShift;
};

class DebtorAutoSalePosting final : public forecourt::posting::AccountAutoSale {
public:
    explicit DebtorAutoSalePosting(DebtorAutoSaleEnvironment environment) : env_(std::move(environment)) {}

    // An account no longer on file keeps its balance; the rows name it as the pump's tag gave it.
    // Throws when the pump's account number is not a number, and the engine's errors.
    domain::documents::CounterAdvance PostDebtorAutoSale(int pump,
                                                         const forecourt::posting::CurrentPumpSale& sale) override;

private:
    DebtorAutoSaleEnvironment env_;
};

}  // namespace qem::till::accounts::autosale
