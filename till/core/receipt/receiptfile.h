#pragma once
// Receipt files: C:\QemPos\Receipts\<invoice>.Rec, lines ended by CR LF, in the station's 8-bit
// character set. A file is written whole in one step, so a receipt is either complete or absent.

#include "platform/text/regionalsettings.h"
#include "till/core/receipt/receiptlayout.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace qem::till::core::receipt {

class ReceiptFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ReceiptFileError for an invoice that is not a plain file name ("", "..", "a\b").
std::filesystem::path receiptFilePath(std::string_view invoice);

// Creates the folder when missing and replaces any file of that invoice. Throws ReceiptFileError.
void writeReceiptFile(std::string_view invoice, const ReceiptLines& lines,
                      const text::RegionalSettings& regional = text::RegionalSettings::current());

// The file's lines as its bytes stand, in the station's character set, as the printer takes them
// (CR LF, LF or CR end a line); nothing when there is no such receipt or it cannot be read.
std::optional<ReceiptLines> readReceiptFile(std::string_view invoice);

}  // namespace qem::till::core::receipt
