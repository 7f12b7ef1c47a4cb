#pragma once
// The shop side of the shift report: closing stock, combination packs, the shop sales per product
// and per special group, the shop sales split by VAT (which hands the shop total on to the
// banking breakdown) and the oils attendants took and have not paid for. They only read.
//
// Each runs whole under one guard: a failure ends it where it is and the close goes on. Codes and
// figures print whole when wider than their column; names are cut to it.

#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

void WriteClosingStock(ShiftCloseRun& run);
void WriteComboSales(ShiftCloseRun& run);
void WriteSundryDetails(ShiftCloseRun& run);
void WriteSpecialGroupSundries(ShiftCloseRun& run);
void WriteSpecialGroupSundries1(ShiftCloseRun& run);
// Sets SundrySalesTotal; left at zero when the section fails before its sums are complete.
void WriteSundrySales(ShiftCloseRun& run);
// A missing Link table gives the section without rows.
void WriteOilsNotPaid(ShiftCloseRun& run);

}  // namespace qem::till::shift::close
