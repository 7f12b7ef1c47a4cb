#pragma once
// Which road a ring-off takes for the pay type at a position of the payment window's list.

#include "till/core/payment/paytypes.h"

#include <optional>
#include <string>

namespace qem::till::core::payment {

enum class PaymentRoad {
    CashWindow,      // 1 Cash: amount tendered and change
    CompleteAtOnce,  // 2 Card, 3 Cheque, 5 BankTransfer, a site pay type without CDrop
    AccountRingOff,  // 4 Debtor
    DebtorBlocked,   // 4 Debtor refused by [Debtor] BlockDebtor
    CodRingOff,      // 6 COD Account
    TenderWindow,    // a site pay type with CDrop: amount tendered and change
    Nothing,         // a site pay type missing from the shift, or a position outside 1..15
};

inline constexpr int kLastFixedPayType = 6;
inline constexpr int kLastPayType = 15;

// `siteRow` is the PayType row of Number = position, looked up for positions 7 to 15 only.
PaymentRoad roadFor(int position, const std::optional<PayTypeRow>& siteRow, bool blockDebtor);

// "Cash", "Card", "Cheque", "Debtor", "BankTransfer", "COD Account" for 1 to 6; empty otherwise.
std::string fixedPayTypeName(int position);

}  // namespace qem::till::core::payment
