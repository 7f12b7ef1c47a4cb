/*
 * Wires an open sale to silent devices and a prompter that only remembers its text, then rings
 * items through the same entry path a typed code takes.
 */
#include "till/core/sale/bench/unattendedsale.h"

#include "till/core/sale/invoicecounter.h"

#include <stdexcept>
#include <utility>

namespace qem::till::core::sale {

UnattendedSale::UnattendedSale(const SaleSettings& settings, const clock::Clock& clock, std::string cashier)
    : cashier_(std::move(cashier)), environment_{settings, devices_, {}, prompter_, clock, log::ErrorLog(clock)}
{
    // Copied from the member, since the parameter has already been moved from.
    sale_.cashierLabel = cashier_;
}

void UnattendedSale::ringUpCashSale(std::span<const char* const> codes)
{
    sale_.ClearSale();
    for (const char* code : codes) {
        if (sale_.BitBtn1Click(code).outcome != EntryOutcome::ShopLines)
            throw std::runtime_error(std::string("item ") + code + " did not ring: " + prompter_.lastMessage);
    }
    // Reads the counter without advancing it.
    sale_.ReceiptData.Invoice = ReadInvoiceNumber();
    sale_.ReceiptData.PayType = "Cash";
    sale_.ReceiptData.SaleCashier = cashier_;
}

}  // namespace qem::till::core::sale
