#pragma once
// The shift's pay types as the cash drop window lists them, in table order.

#include "platform/text/currency.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::till::shift::cash {

struct ShiftPayType {
    std::string number;
    std::string description;
    std::optional<bool> cashDrop;  // blank when never set
    text::Currency amount;
    std::string count;
    text::Currency drop;

    // What may still be taken out against it.
    text::Currency available() const { return amount - drop; }
};

std::vector<ShiftPayType> readShiftPayTypes();

// The row at `position` (1 for the first), when the table has one.
std::optional<ShiftPayType> shiftPayTypeAt(int position);

}  // namespace qem::till::shift::cash
