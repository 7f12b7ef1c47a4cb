#pragma once
// The till's invoice counter, [Main] InvoiceNumber of the till's settings: the number of the
// next sale, a whole number kept as text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::till {

class InvoiceNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The counter's text; empty when the key is missing.
std::string ReadInvoiceNumber();

// The number after `invoice`. Throws InvoiceNumberError, with a message for the cashier, when
// the text is not a whole number.
long long nextInvoiceNumber(std::string_view invoice);

// Writes the number after `invoice` back as the counter (throws as nextInvoiceNumber).
void IncInvoiceNumber(std::string_view invoice);
void writeInvoiceNumber(std::string_view text);

}  // namespace qem::till
