#pragma once
// The shift's pay types as the payment window lists them: TempData PayType in table order,
// position 1 the first row.

#include <optional>
#include <string>
#include <vector>

namespace qem::till {

struct PayTypeRow {
    int Number = 0;
    std::string Description;
    bool CDrop = false;  // takings go into the cash drawer
};

std::vector<PayTypeRow> readPayTypes();

// The row whose Number is `number`, if the shift has one.
std::optional<PayTypeRow> findPayType(int number);

}  // namespace qem::till
