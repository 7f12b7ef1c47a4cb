#pragma once
// The sale check: a sale is taken only when its litres, money and price are all above 0 and the
// litres at the price come within one unit of money of the money the pump reports. The 6-digit
// sales ("e", "f") first round the difference to two decimals at three significant digits.

#include "platform/text/currency.h"
#include "till/drivers/common/sale.h"
#include "till/drivers/petrotec/messages.h"
#include "till/drivers/petrotec/result.h"

namespace qem::till::drivers::petrotec {

// The sale's litres and money as the pump's country codes read its digits, at the hose's price.
common::Sale amountsOf(const Message& sale, char region, char commaLit, text::Currency ppl);

// Once the sale passes: the difference litres x price - money, rounded as its kind says.
Result<text::Currency> checkSale(MessageKind kind, const common::Sale& sale);

}  // namespace qem::till::drivers::petrotec
