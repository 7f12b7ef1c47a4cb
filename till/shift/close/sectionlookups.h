#pragma once
// Two small routines that report sections share.

#include "platform/text/currency.h"

namespace qem::till::shift::close {

// The NumberHose of the pump's PumpConf row; 1 when the pump has no row. Throws the engine's
// errors when the table cannot be read.
int LookUpHoseCount(int pump);

// Adds the TotalCur of every fuel line of the shift's SaleMast to `total`. A failure leaves the
// total as far as it got.
void SumFuelSales(text::Currency& total);

}  // namespace qem::till::shift::close
