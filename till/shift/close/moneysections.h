#pragma once
// The money side of the shift report: the attendants' auto-sale money, account and COD sales and
// payments, the voids, payouts, drops and card receipts, then the sales summary and the banking
// breakdown, which tells the cash that should be in the till and zeroes the shift's pay types.
//
// Each section runs under one guard: a failure ends it where it is and the close goes on. The
// sections that hand money on set it in run.totals.

#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

void WriteAttendantAutoSales(ShiftCloseRun& run);
// Sets DebtorAutoSalesTotal and AccountDiscountTotal.
void WriteAccountTransactions(ShiftCloseRun& run);
void WriteAccountPayments(ShiftCloseRun& run);
// Only the COD sales under this shift's number whose invoice is a receipt of this till's shift.
void WriteCodTransactions(ShiftCloseRun& run);
// The void sections restart their numbering ([Main] EndCount, SaleEndCount) once the close has
// committed, and only when they completed.
void WriteEndOfSale(ShiftCloseRun& run);
void WriteReceiptVoids(ShiftCloseRun& run);
// Sets PayoutsTotal.
void WriteCashPayouts(ShiftCloseRun& run);
// Sets CashDropsTotal; without DropLog the section has no rows and zero totals.
void WriteCashDrops(ShiftCloseRun& run);
void WriteCardTransactions(ShiftCloseRun& run);
// Sets FuelSalesTotal; zeroes Count, Drop and Amount of the shift's pay types; then sets
// AutoSaleMoneyTotal, CashDropsTotal and PayoutsTotal back to zero.
void WriteSalesSummary(ShiftCloseRun& run);

}  // namespace qem::till::shift::close
