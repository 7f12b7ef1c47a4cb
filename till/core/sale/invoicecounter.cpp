/*
 * Binds the shared document counter functions to the till's invoice number key, so callers need to
 * know neither the key nor the counter's name.
 */
#include "till/core/sale/invoicecounter.h"

namespace qem::till::core::sale {

namespace {

constexpr std::string_view InvoiceCounterName = "invoice number";

}  // namespace

std::string ReadInvoiceNumber()
{
    return domain::documents::readCounter(qem::settings::qempos::Main::InvoiceNumber, "");
}

long long nextInvoiceNumber(std::string_view invoice)
{
    return domain::documents::numberAfter(qem::settings::qempos::Main::InvoiceNumber, InvoiceCounterName, invoice);
}

// Only describes the advance; the counter moves when this is passed to commitWithCounters.
domain::documents::CounterAdvance invoiceAdvance(std::string_view invoice)
{
    return {qem::settings::qempos::Main::InvoiceNumber, std::string(InvoiceCounterName), std::string(invoice)};
}

}  // namespace qem::till::core::sale
