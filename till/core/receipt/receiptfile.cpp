#include "till/core/receipt/receiptfile.h"

#include "platform/log/logfile.h"
#include "platform/paths/paths.h"

#include <system_error>

namespace qem {
namespace {

constexpr std::string_view ReceiptsFolder = "C:\\QemPos\\Receipts";
constexpr std::string_view LineEnd = "\r\n";

ReceiptLines splitLines(std::string_view text)
{
    ReceiptLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::filesystem::path receiptFilePath(std::string_view invoice)
{
    try {
        std::string path(ReceiptsFolder);
        path.append(1, '\\').append(paths::checkedComponent(invoice)).append(".Rec");
        return paths::resolve(path);
    } catch (const paths::PathError& error) {
        throw ReceiptFileError("Invoice number \"" + std::string(invoice) + "\" cannot name a receipt: " + error.what());
    }
}

void writeReceiptFile(std::string_view invoice, const ReceiptLines& lines)
{
    const std::filesystem::path file = receiptFilePath(invoice);
    std::string text;
    for (const std::string& line : lines) text.append(line).append(LineEnd);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw ReceiptFileError("Receipt folder " + file.parent_path().string() + " cannot be made: " + error.message());
    try {
        logfile::replace(file, text);
    } catch (const LogError& failure) {
        throw ReceiptFileError("Receipt " + std::string(invoice) + " cannot be written: " + failure.what());
    }
}

std::optional<ReceiptLines> readReceiptFile(std::string_view invoice)
{
    try {
        const std::optional<std::string> text = logfile::read(receiptFilePath(invoice));
        if (!text) return std::nullopt;
        return splitLines(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace qem
