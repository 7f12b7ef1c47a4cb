#pragma once
// Sales whose receipts are kept byte for byte in golden/<invoice>.Rec: the lines of the item-line
// examples (pump 5, hose 1, UNLEADED 95 at 6.28; ENGINE OIL 500ML, 2 for 79.98) rung off in each
// way a receipt can close.

#include "till/core/receipt/receiptsettings.h"
#include "till/core/sale/completedsale.h"

#include <filesystem>
#include <string>

namespace qem::till::core::receipt::testing {

ReceiptSettings exampleSettings();  // [Main] AskReg off

sale::CompletedSaleLine shopLine(std::string description, std::string quantity, text::Currency amount);
sale::CompletedSaleLine pumpLine(std::string pump, std::string hose, std::string description, text::Currency ppl,
                                 std::string quantity, text::Currency amount);

sale::CompletedSaleLine unleadedLine();  // 15.92 litres for 100.00
sale::CompletedSaleLine engineOilLine();  // 2.00 for 79.98

sale::CompletedSale cashSale();        // 1041: both lines, cash
sale::CompletedSale accountSale();     // 1042: diesel on an account, with the vehicle texts
sale::CompletedSale discountedSale();  // 1043: both lines on an account earning a discount
sale::CompletedSale codSale();         // 1044: one oil on COD
sale::CompletedSale firmInvoice();     // 1045: three lines in the firm's mode
// Names with accented letters, written in the station's Windows-1252: 1046 a cash sale with the
// vehicle lines, 1047 the firm's invoice.
sale::CompletedSale accentedSale();
sale::CompletedSale accentedFirmInvoice();

std::string goldenReceipt(const std::string& fileName);

}  // namespace qem::till::core::receipt::testing
