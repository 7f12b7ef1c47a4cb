#pragma once
// The receipt folder keeps the last 100000 receipts: each new receipt removes the one that many
// numbers before it.

#include <string_view>

namespace qem::till::core {

// Deletes C:\QemPos\receipts\<n - 100000>.Rec for the invoice number n. A number that is not an
// integer or a file that is not there is no failure.
void DeleteOldReceipt(std::string_view invoiceNumber);

}  // namespace qem::till::core
