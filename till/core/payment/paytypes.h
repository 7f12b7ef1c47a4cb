#pragma once
// The shift's pay types as the payment window lists them: TempData PayType in table order,
// position 1 the first row.

#include "common/tablemodel/tablemodel.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::till::core::payment {

struct PayTypeRow {
    int Number = 0;
    std::string Description;
    bool CDrop = false;  // takings go into the cash drawer
};

std::vector<PayTypeRow> readPayTypes();

// The pay types into `rows` for a list; with `lastNumber`, those numbered 1 to it.
void listPayTypes(tablemodel::TableModel& rows, std::optional<int> lastNumber = std::nullopt);

// The row whose Number is `number`, if the shift has one.
std::optional<PayTypeRow> findPayType(int number);

}  // namespace qem::till::core::payment
