#pragma once
// The lines of the 40-column receipt (a tax invoice): the header, one item line per sale line and
// the closing block of a sale, a discounted account sale or a COD sale. Amounts are in the number
// format with the regional currency decimals; columns are filled by PadLeft and PadRight, which
// never cut, so a long text shifts the rest of its line.

#include "platform/text/regionalsettings.h"
#include "till/core/sale/receiptkind.h"
#include "till/core/receipt/receiptsettings.h"
#include "till/core/sale/completedsale.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::till::core::receipt {

using ReceiptLines = std::vector<std::string>;

ReceiptLines receiptHeaderLines(std::string_view invoice, const ReceiptSettings& settings);

std::string receiptItemLine(const sale::CompletedSaleLine& line,
                            const text::RegionalSettings& regional = text::RegionalSettings::current());

ReceiptLines receiptClosingLines(const sale::CompletedSale& sale, sale::ReceiptKind kind,
                                 const ReceiptSettings& settings,
                                 const text::RegionalSettings& regional = text::RegionalSettings::current());

// Header, item lines and closing block: the whole receipt file.
ReceiptLines saleReceiptLines(const sale::CompletedSale& sale, sale::ReceiptKind kind, const ReceiptSettings& settings,
                              const text::RegionalSettings& regional = text::RegionalSettings::current());

}  // namespace qem::till::core::receipt
