#pragma once
// Amounts on receipts and invoices: the number format (thousands separator) with the regional
// currency decimals, every digit of the amount kept.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <string>

namespace qem {

std::string receiptMoney(Currency value, const RegionalSettings& regional);
// Litres are printed in the money format too.
std::string receiptMoney(double value, const RegionalSettings& regional);

}  // namespace qem
