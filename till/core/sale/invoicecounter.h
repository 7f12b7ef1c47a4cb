#pragma once
// The till's invoice counter, [Main] InvoiceNumber of the till's settings: the number of the
// next sale, a whole number kept as text (see documentcounter.h).

#include "domain/documents/documentcounter.h"

#include <string>
#include <string_view>

namespace qem::till::core::sale {

using InvoiceNumberError = domain::documents::CounterError;

// The counter's text; empty when the key is missing.
std::string ReadInvoiceNumber();

// The number after `invoice`. Throws InvoiceNumberError, with a message for the cashier, when
// the text is not a whole number.
long long nextInvoiceNumber(std::string_view invoice);

// The invoice counter's advance for commitWithCounters, once the sale took `invoice`.
domain::documents::CounterAdvance invoiceAdvance(std::string_view invoice);

}  // namespace qem::till::core::sale
