#pragma once
// What a ring-off books beside the sale itself (an account's transactions, a COD row, the firm's
// rows): written inside the completion's one transaction while the sale's lines are still in
// SaleTemp, so that the sale and its booking are recorded together or not at all.

#include "platform/text/currency.h"
#include "till/core/sale/printreceipt.h"
#include "till/core/sale/receiptkind.h"
#include "till/core/sale/saletempline.h"

#include <string>
#include <vector>

namespace qem::till::core::sale {

// Under which pay-type total the sale is recorded, with what amount, and which receipt it gets.
struct BookedSale {
    std::string payType;
    text::Currency payTypeAmount;
    ReceiptKind receipt;
};

class SaleBooking {
public:
    virtual ~SaleBooking() = default;
    // Books the sale's `lines`; may fill the receipt record and texts the receipt prints. Throws
    // to leave the whole sale unrecorded.
    virtual BookedSale book(const std::vector<SaleTempLine>& lines, PrintReceipt& receipt, ReceiptTexts& texts) = 0;
};

}  // namespace qem::till::core::sale
