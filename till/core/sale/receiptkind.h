#pragma once
// Which closing block a 40-column receipt gets, and whether it carries the account block.

#include <string_view>

namespace qem::till::core::sale {

enum class ReceiptClosing {
    Sale,    // PrintSaleReceipt
    Debtor,  // PrintDebtorReceipt: an account sale with a per-litre discount
    Cod,     // PrintCodReceipt
};

struct ReceiptKind {
    ReceiptClosing closing = ReceiptClosing::Sale;
    // The account ring-off's receipt, with the account and signature lines (not on a COD receipt).
    bool accountReceipt = false;
};

// The receipt a completion writes for the sale's pay type: the COD block for "COD Account".
inline ReceiptKind completionReceiptKind(std::string_view payType)
{
    return {payType == "COD Account" ? ReceiptClosing::Cod : ReceiptClosing::Sale, false};
}

}  // namespace qem::till::core::sale
