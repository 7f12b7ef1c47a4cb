/*
 * Stores a sale's receipt lines under its invoice number and reads them back. Both directions get
 * their path from receiptFilePath, so they agree on the name. Writing reports its failures as
 * ReceiptFileError, while reading turns them into an empty result.
 */
#include "till/core/receipt/receiptfile.h"

#include "platform/text/lines.h"

#include "platform/log/logfile.h"
#include "platform/paths/paths.h"
#include "platform/textfile/stationtextfile.h"

#include <system_error>

namespace qem::till::core::receipt {
namespace {

constexpr std::string_view ReceiptsFolder = "C:\\QemPos\\Receipts";

ReceiptLines receiptLines(std::string_view text)
{
    const auto lines = text::splitLines(text);
    return {lines.begin(), lines.end()};
}

}  // namespace

std::filesystem::path receiptFilePath(std::string_view invoice)
{
    // The invoice is checked before it joins the path, so a separator in it cannot lead to another
    // folder.
    try {
        std::string path(ReceiptsFolder);
        path.append(1, '\\').append(paths::checkedComponent(invoice)).append(".Rec");
        return paths::resolve(path);
    } catch (const paths::PathError& error) {
        throw ReceiptFileError("Invoice number \"" + std::string(invoice) + "\" cannot name a receipt: " + error.what());
    }
}

void writeReceiptFile(std::string_view invoice, const ReceiptLines& lines, const text::RegionalSettings& regional)
{
    const std::filesystem::path file = receiptFilePath(invoice);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Tests the error and not the return value, which is also false when the folder already
    // exists.
    if (error)
        throw ReceiptFileError("Receipt folder " + file.parent_path().string() + " cannot be made: " + error.message());
    try {
        textfile::writeStationTextFile(file, lines, regional);
    } catch (const textfile::TextFileError& failure) {
        throw ReceiptFileError("Receipt " + std::string(invoice) + " cannot be written: " + failure.what());
    }
}

std::optional<ReceiptLines> readReceiptFile(std::string_view invoice)
{
    // The path is built inside the try, so an invoice that cannot name a file also reads as no
    // receipt.
    try {
        const std::optional<std::string> text = log::logfile::read(receiptFilePath(invoice));
        if (!text) return std::nullopt;
        return receiptLines(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace qem::till::core::receipt
