#pragma once
// Booking money out of the drawer: each drop or payout raises its pay type's Drop in the shift's
// PayType and appends its own record, all in one transaction. After a failure nothing of it is
// recorded; the caller's slip prints only after the commit.

#include "platform/clock/localdatetime.h"
#include "platform/text/currency.h"
#include "till/shift/cash/denominations.h"

#include <string>

namespace qem::till::shift::cash {

enum class DropTender { Cash, Cheque };

// "Cash" or "Cheque": the drop's pay type, as the window offers it.
const char* tenderText(DropTender tender);

// The pay types a drop or payout books against, by their position in the shift's PayType.
inline constexpr int kCashRow = 1;
inline constexpr int kChequeRow = 3;

struct DropBooking {
    DropTender tender = DropTender::Cash;
    text::Currency amount;
    std::string bagNumber;
    std::string shiftNumber;  // as the main screen shows it
    clock::LocalDateTime when;
    const DenominationCount* count = nullptr;  // set for a counted drop
};

// Raises Drop of the cash or cheque row, appends the DropLog row and, for a counted drop, the
// DropType row. Returns the drop's number, the shift's count of drops. Throws on failure, having
// recorded nothing.
int bookDrop(const DropBooking& drop);

struct PayoutBooking {
    std::string till;
    std::string description;
    std::string type;
    std::string cashier;
    clock::LocalDateTime when;
    text::Currency amount;
};

// Raises Drop of the cash row and appends the CashPay row. Throws on failure, having recorded
// nothing.
void bookPayout(const PayoutBooking& payout);

}  // namespace qem::till::shift::cash
