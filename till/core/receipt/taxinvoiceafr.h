#pragma once
// The 80-column tax invoice in Afrikaans that the firm's mode writes in place of the receipt:
// a header of company and client details, an item area of at least eleven lines, and three lines
// of totals. Columns are cut to their widths (PadCutRight, PadCutLeft).

#include "platform/clock/localdatetime.h"
#include "platform/text/regionalsettings.h"
#include "till/core/receipt/receiptlayout.h"
#include "till/core/receipt/receiptsettings.h"
#include "till/core/sale/completedsale.h"

namespace qem::till::core::receipt {

// The item area is filled with empty lines up to this many lines.
inline constexpr int TaxInvoiceItemArea = 11;

// `startedAt` is the moment the invoice was started, printed in its header.
ReceiptLines taxInvoiceAfrLines(const sale::CompletedSale& sale, clock::LocalDateTime startedAt,
                                const ReceiptSettings& settings,
                                const text::RegionalSettings& regional = text::RegionalSettings::current());

}  // namespace qem::till::core::receipt
