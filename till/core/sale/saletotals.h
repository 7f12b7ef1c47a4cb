#pragma once
// The six totals of the open sale, as the sales calculation leaves them: the last line's values
// and the running values of the whole sale.

#include "platform/text/currency.h"

namespace qem::till::core::sale {

struct SaleTotals {
    text::Currency lineUnitAmount;  // excluding VAT
    text::Currency lineVat;
    text::Currency lineAmount;
    text::Currency runningSubTotal;
    text::Currency runningVat;
    text::Currency runningTotal;  // the sale total everywhere in the till
};

}  // namespace qem::till::core::sale
