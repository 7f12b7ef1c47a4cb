#pragma once
// Amounts on receipts and invoices: the number format (thousands separator) with the regional
// currency decimals, every digit of the amount kept.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <string>

namespace qem::till::core::receipt {

std::string receiptMoney(text::Currency value, const text::RegionalSettings& regional);
// Litres are printed in the money format too.
std::string receiptMoney(double value, const text::RegionalSettings& regional);

}  // namespace qem::till::core::receipt
