/*
 * Turns a completed sale into receipt lines and stores them under its invoice number. Both layouts
 * end in writeAndPrune, so they share one way of naming and pruning files; writeCompletionReceipt
 * only picks between them.
 */
#include "till/core/receipt/receiptwriter.h"

#include "till/core/receipt/receiptfile.h"
#include "till/core/receipt/taxinvoiceafr.h"
#include "till/core/receiptpruning.h"

namespace qem::till::core::receipt {
namespace {

void writeAndPrune(const std::string& invoice, const ReceiptLines& lines, const text::RegionalSettings& regional)
{
    // Writing comes first: if it throws, no older receipt is deleted. Invoice 101041, once
    // written, removes 1041.
    writeReceiptFile(invoice, lines, regional);
    DeleteOldReceipt(invoice);
}

}  // namespace

void writeSaleReceipt(const sale::CompletedSale& sale, sale::ReceiptKind kind, const ReceiptSettings& settings,
                      const text::RegionalSettings& regional)
{
    writeAndPrune(sale.receipt.Invoice, saleReceiptLines(sale, kind, settings, regional), regional);
}

void writeTaxInvoiceAfr(const sale::CompletedSale& sale, clock::LocalDateTime startedAt,
                        const ReceiptSettings& settings, const text::RegionalSettings& regional)
{
    writeAndPrune(sale.receipt.Invoice, taxInvoiceAfrLines(sale, startedAt, settings, regional), regional);
}

void writeCompletionReceipt(const sale::CompletedSale& sale, clock::LocalDateTime now, const ReceiptSettings& settings,
                            const text::RegionalSettings& regional)
{
    // The firm's mode wins over receiptKind, which the tax invoice does not use.
    if (sale.ulmaqMode) {
        writeTaxInvoiceAfr(sale, now, settings, regional);
    } else {
        writeSaleReceipt(sale, sale.receiptKind, settings, regional);
    }
}

}  // namespace qem::till::core::receipt
