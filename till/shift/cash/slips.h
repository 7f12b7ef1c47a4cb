#pragma once
// The lines of the cash drop and payout slips.

#include "platform/clock/localdatetime.h"
#include "platform/text/currency.h"
#include "till/shift/cash/denominations.h"

#include <string>
#include <vector>

namespace qem::till::shift::cash {

// Who and when, as every slip prints them.
struct SlipStamp {
    std::string till;     // [Main] TillNumber
    std::string shift;    // as the main screen shows it
    std::string cashier;  // as the main screen shows it
    clock::LocalDateTime when;
};

struct DropSlip {
    int number = 0;
    std::string bagNumber;
    SlipStamp stamp;
    text::Currency amount;
    const DenominationCount* count = nullptr;  // set for a counted drop
};

struct PayoutSlip {
    std::string number;  // [Main] Payout as written
    SlipStamp stamp;
    text::Currency amount;
    std::string description;
    std::string type;
};

std::vector<std::string> dropSlipLines(const DropSlip& slip);
std::vector<std::string> payoutSlipLines(const PayoutSlip& slip);

}  // namespace qem::till::shift::cash
