#pragma once
// Completing the open sale: the pay type's total, the receipt record, the sale lines with their
// stock, shop-item, attendant and history entries, and the invoice counter, recorded together in
// one transaction across TempData, PermData and History. Either all of it is recorded or none of
// it: after a failure every table is as it was, the open sale is untouched and the cashier is
// told. The receipt is written from the returned CompletedSale after the commit.

#include "till/core/sale/completedsale.h"
#include "till/core/sale/opensale.h"
#include "till/core/sale/salebooking.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::core::sale {

class SaleProgress;

class SaleCompletion {
public:
    explicit SaleCompletion(OpenSale& sale) : sale_(sale) {}

    // The quick keys and the card, cheque, bank-transfer and COD tenders: the pay type and
    // invoice number in ReceiptData, the whole total tendered, no change.
    std::optional<CompletedSale> CompleteSale();

    // A tender window's completion with the amount tendered and the change it worked out.
    std::optional<CompletedSale> completeWithTender(std::string_view payType, text::Currency tendered,
                                                    text::Currency change);

    // A ring-off's completion: `booking` books beside the sale and names the pay-type total, its
    // amount and the receipt; without a tendered amount the whole total counts as tendered.
    std::optional<CompletedSale> completeBooked(SaleBooking& booking, std::optional<text::Currency> tendered = {},
                                                text::Currency change = {});

private:
    std::optional<CompletedSale> complete(std::optional<text::Currency> tendered, text::Currency change,
                                          SaleBooking* booking);
    void record(CompletedSale& done, const SaleProgress& progress, SaleBooking* booking);
    void WriteSaleMast(CompletedSale& done);
    void writeSaleMastLine(db::Table& saleMast, const SaleTempLine& line, CompletedSale& done);
    void clearAfterReceipt();
    // The lines leave the open sale only in the commit that books them, so an open sale without
    // lines has nothing to book: it may be one whose completion landed although the server's
    // answer was lost. The sale is closed and the cashier told.
    void nothingToComplete();
    // Tells the cashier and the error log why the sale was not completed.
    void refuse(const std::exception& failure);

    OpenSale& sale_;
};

}  // namespace qem::till::core::sale
