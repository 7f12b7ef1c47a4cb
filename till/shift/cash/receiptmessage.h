#pragma once
// The line every receipt ends with, [Receipt] Message, and its line feed, [Receipt] Linefeed.

#include <string>

namespace qem::till::shift::cash {

struct ReceiptMessage {
    static constexpr int MessageLength = 40;
    static constexpr int LowestLineFeed = 1;

    std::string message;
    int lineFeed = LowestLineFeed;
};

ReceiptMessage readReceiptMessage();
// Throws IniError when the settings file cannot be written.
void writeReceiptMessage(const ReceiptMessage& receiptMessage);

}  // namespace qem::till::shift::cash
