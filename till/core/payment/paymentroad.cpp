/*
 * Decides how a sale is rung off from the position chosen in the pay type list, and names the
 * fixed types. The site row and the debtor block are passed in, so nothing is read or shown here.
 */
#include "till/core/payment/paymentroad.h"

#include <array>

namespace qem::till::core::payment {

namespace {

constexpr std::array<const char*, kLastFixedPayType> kFixedPayTypeNames{"Cash",   "Card",         "Cheque",
                                                                        "Debtor", "BankTransfer", "COD Account"};

}  // namespace

PaymentRoad roadFor(int position, const std::optional<PayTypeRow>& siteRow, bool blockDebtor)
{
    switch (position) {
    case 1:
        return PaymentRoad::CashWindow;
    case 2:
    case 3:
    case 5:
        return PaymentRoad::CompleteAtOnce;
    case 4:
        return blockDebtor ? PaymentRoad::DebtorBlocked : PaymentRoad::AccountRingOff;
    case 6:
        return PaymentRoad::CodRingOff;
    default:
        break;
    }
    // Positions 1 to 6 have returned above; 0, 16 or a 7 without its row end here.
    if (position <= kLastFixedPayType || position > kLastPayType || !siteRow)
        return PaymentRoad::Nothing;
    return siteRow->CDrop ? PaymentRoad::TenderWindow : PaymentRoad::CompleteAtOnce;
}

std::string fixedPayTypeName(int position)
{
    if (position < 1 || position > kLastFixedPayType)
        return {};
    // Position 1 is index 0, hence the range test first.
    return kFixedPayTypeNames[static_cast<std::size_t>(position - 1)];
}

}  // namespace qem::till::core::payment
