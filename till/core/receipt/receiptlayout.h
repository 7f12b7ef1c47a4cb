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

namespace qem {

using ReceiptLines = std::vector<std::string>;

ReceiptLines receiptHeaderLines(std::string_view invoice, const ReceiptSettings& settings);

std::string receiptItemLine(const till::CompletedSaleLine& line,
                            const RegionalSettings& regional = RegionalSettings::current());

ReceiptLines receiptClosingLines(const till::CompletedSale& sale, ReceiptKind kind, const ReceiptSettings& settings,
                                 const RegionalSettings& regional = RegionalSettings::current());

// Header, item lines and closing block: the whole receipt file.
ReceiptLines saleReceiptLines(const till::CompletedSale& sale, ReceiptKind kind, const ReceiptSettings& settings,
                              const RegionalSettings& regional = RegionalSettings::current());

}  // namespace qem
