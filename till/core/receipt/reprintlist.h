#pragma once
// The shift's receipts as the reprint and void list shows them: one row per RepRec row, in the
// table's order.

#include "platform/text/currency.h"

#include <string>
#include <vector>

namespace qem {

struct ReprintListRow {
    std::string Invoice;
    std::string Time;
    std::string Pump;
    std::string Attendant;
    Currency Total;
    Currency Tendered;
    std::string PayType;
};

// Throws the table engine's errors when RepRec cannot be read.
std::vector<ReprintListRow> loadReprintList();

// Who opened the list (`AttendantSearchCaller`): what OK does with the chosen receipt.
enum class ReprintListCaller { Reprint = 1, Void = 2 };

}  // namespace qem
