/*
 * Turns a new receipt's invoice number into the name of one old receipt file and removes it.
 */
#include "till/core/receiptpruning.h"

#include "platform/paths/paths.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace qem::till::core {

void DeleteOldReceipt(std::string_view invoiceNumber)
{
    constexpr std::int64_t ReceiptsKept = 100000;
    int number = 0;
    const char* end = invoiceNumber.data() + invoiceNumber.size();
    const auto [rest, error] = std::from_chars(invoiceNumber.data(), end, number);
    // The whole text must be a number, so an empty one or 12A ends here; 100250 goes on to remove
    // 250.Rec.
    if (error != std::errc() || rest != end) return;
    try {
        const auto file = paths::resolve("C:\\QemPos\\receipts\\" + std::to_string(std::int64_t{number} - ReceiptsKept) + ".Rec");
        // Keeps a failed removal from throwing.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    } catch (const std::exception&) {
        // Pruning is housekeeping: the new receipt matters, not the old one.
    }
}

}  // namespace qem::till::core
