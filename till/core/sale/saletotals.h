#pragma once
// The six totals of the open sale, as the sales calculation leaves them: the last line's values
// and the running values of the whole sale.

#include "platform/text/currency.h"

namespace qem::till {

struct SaleTotals {
    Currency lineUnitAmount;  // excluding VAT
    Currency lineVat;
    Currency lineAmount;
    Currency runningSubTotal;
    Currency runningVat;
    Currency runningTotal;  // the sale total everywhere in the till
};

}  // namespace qem::till
