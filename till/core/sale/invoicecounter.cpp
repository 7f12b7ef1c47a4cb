#include "till/core/sale/invoicecounter.h"

#include "till/core/sale/salecodes.h"

#include <charconv>

namespace qem::till {

std::string ReadInvoiceNumber() { return tillSettingsFile().read(qempos::Main::InvoiceNumber); }

long long nextInvoiceNumber(std::string_view invoice)
{
    long long number = 0;
    const auto* end = invoice.data() + invoice.size();
    const auto [stop, error] = std::from_chars(invoice.data(), end, number);
    if (invoice.empty() || error != std::errc{} || stop != end || number < 0)
        throw InvoiceNumberError("The invoice number \"" + std::string(invoice) +
                                 "\" is not a whole number. The sale was not recorded; please ask your "
                                 "supervisor to correct [Main] InvoiceNumber.");
    return number + 1;
}

void IncInvoiceNumber(std::string_view invoice) { writeInvoiceNumber(std::to_string(nextInvoiceNumber(invoice))); }

void writeInvoiceNumber(std::string_view text)
{
    tillSettingsFile().write(qempos::Main::InvoiceNumber, text);
}

}  // namespace qem::till
