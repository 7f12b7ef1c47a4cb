#pragma once
// What a committed sale hands to the receipt writers: the receipt record, the sale's totals and
// one entry per sale line in the order the lines were recorded. The receipt file is written from
// this after the sale's tables are committed, so a failed write or print never loses the sale.

#include "platform/text/currency.h"
#include "till/core/sale/printreceipt.h"
#include "till/core/sale/receiptkind.h"
#include "till/core/sale/saletotals.h"

#include <string>
#include <vector>

namespace qem::till::core::sale {

// The values `ReceiptData` holds while one line is written (item line and tax-invoice line).
struct CompletedSaleLine {
    std::string Pump;         // empty for a shop line
    std::string Hose;
    std::string Description;  // uncut; the item line cuts it
    text::Currency PPL;             // price per litre of a pump line
    std::string Quantity;     // fixed with two decimals, as stored in SaleMast
    text::Currency Amount;          // the line's amount (SaleMast TotalCur)
    std::string InvLineCode;  // firm's tax-invoice line
    text::Currency InvLinePrice;
    std::string InvLineQty;
};

struct CompletedSale {
    // `ReceiptData` after the lines were recorded: Invoice, SaleDate, SaleTime, PayType, Tendered,
    // Change, Attendant, SaleCashier, OrderNum, RegNum, Address, VatNum, the discount, COD and
    // firm's fields (InvSubTotal and InvVatTotal summed over the lines). Debtor, AccNum and
    // AccName are kept as they were before the sale's end cleared them (the firm's header
    // prints them). Amount holds the sale total.
    PrintReceipt receipt;
    ReceiptTexts texts;
    SaleTotals totals;  // runningVat and runningTotal are the closing block's VAT and Total
    std::vector<CompletedSaleLine> lines;
    std::string cashier;  // the cashier shown on the main screen
    int shift = 0;        // the shift number shown on the main screen
    bool ulmaqMode = false;
    // The closing block the pay type or the ring-off chose (the firm's mode writes its tax invoice).
    ReceiptKind receiptKind;
};

}  // namespace qem::till::core::sale
