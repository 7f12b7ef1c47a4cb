#pragma once
// The work tables of the shop and attendant sales reports, made afresh for every run: PumpTemp
// holds one row per product sold, AttTemp one row per attendant.

#include "till/reports/reportrange.h"

namespace qem::till::reports {

// PumpTemp made empty and filled from the shop sales history of the shifts in the range:
// quantity and quantity times the history's unit money summed per product; a refund lowers both.
void BuildSundrySalesTable(const ReportRange& range);

// AttTemp made empty.
void CreateAttendantWorkTable();
// Per attendant: one car per fuel sale line, its litres and money (pump history of the range); a
// voided line's negative row takes its car, litres and money back.
void AddAttendantFuelSales(const ReportRange& range);
// Per attendant: the shop quantity and quantity times the unit money (shop history of the range).
void AddAttendantSundrySales(const ReportRange& range);

}  // namespace qem::till::reports
