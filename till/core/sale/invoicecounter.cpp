#include "till/core/sale/invoicecounter.h"

namespace qem::till {

namespace {

constexpr std::string_view InvoiceCounterName = "invoice number";

}  // namespace

std::string ReadInvoiceNumber() { return readCounter(qempos::Main::InvoiceNumber, ""); }

long long nextInvoiceNumber(std::string_view invoice)
{
    return numberAfter(qempos::Main::InvoiceNumber, InvoiceCounterName, invoice);
}

CounterAdvance invoiceAdvance(std::string_view invoice)
{
    return {qempos::Main::InvoiceNumber, std::string(InvoiceCounterName), std::string(invoice)};
}

}  // namespace qem::till
