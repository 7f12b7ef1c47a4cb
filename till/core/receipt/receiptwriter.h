#pragma once
// Writing a completed sale's receipt file, then removing the receipt 100000 invoices older so the
// folder keeps the last 100000. Runs after the sale is recorded: a receipt that cannot be written
// throws ReceiptFileError and the recorded sale stands.

#include "platform/clock/localdatetime.h"
#include "platform/text/regionalsettings.h"
#include "till/core/sale/receiptkind.h"
#include "till/core/receipt/receiptsettings.h"
#include "till/core/sale/completedsale.h"

namespace qem::till::core::receipt {

// The 40-column receipt: header, item lines, closing block.
void writeSaleReceipt(const sale::CompletedSale& sale, sale::ReceiptKind kind, const ReceiptSettings& settings,
                      const text::RegionalSettings& regional = text::RegionalSettings::current());

// The firm's mode: the Afrikaans tax invoice in the same file.
void writeTaxInvoiceAfr(const sale::CompletedSale& sale, clock::LocalDateTime startedAt,
                        const ReceiptSettings& settings,
                        const text::RegionalSettings& regional = text::RegionalSettings::current());

// What a completion writes: the tax invoice in the firm's mode, otherwise the receipt of the
// kind the completion chose (the COD block for "COD Account", an account ring-off's own).
void writeCompletionReceipt(const sale::CompletedSale& sale, clock::LocalDateTime now, const ReceiptSettings& settings,
                            const text::RegionalSettings& regional = text::RegionalSettings::current());

}  // namespace qem::till::core::receipt
