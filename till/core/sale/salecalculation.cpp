/*
 * Walks the lines once, in the order given, and returns two kinds of result: the amounts of the
 * last line and the running totals of the whole sale. An empty list gives all zeros.
 */
#include "till/core/sale/salecalculation.h"

namespace qem::till::core::sale {

SaleCalculation calculateSale(const std::vector<SaleTempLine>& lines)
{
    SaleCalculation calc;
    for (const auto& line : lines) {
        SaleTotals& t = calc.totals;
        // Cleared for every line, so after the loop these describe the last line alone; a kind not
        // handled below leaves them zero.
        t.lineUnitAmount = t.lineVat = t.lineAmount = text::Currency{};
        calc.fuelDescription.clear();
        calc.litres = 0;
        calc.pumpTotal = text::Currency{};
        calc.lastLineIsFuel = line.FuelSale;
        if (line.FuelSale) {
            t.lineUnitAmount = line.UnitCost;
            t.lineVat = line.VAT;
            t.lineAmount = line.TotalCurr;
            calc.fuelDescription = line.Description;
            calc.litres = line.Quantity;
            calc.pumpTotal = line.TotalCurr;
        } else if (line.SaleType == "Sundry" || line.SaleType == "Combo") {
            // These amounts are per unit: 3 at 10.00 count as 30.00.
            t.lineUnitAmount = line.UnitCost * line.Quantity;
            t.lineVat = line.VAT * line.Quantity;
            t.lineAmount = line.TotalCurr * line.Quantity;
        } else if (line.isWeighed()) {
            t.lineUnitAmount = line.UnitCost;
            t.lineVat = line.VAT;
            t.lineAmount = line.TotalCurr;
        }
        calc.lastLineHasAmount = t.lineAmount != text::Currency{};
        // A line with a zero amount adds nothing, not even its VAT.
        if (calc.lastLineHasAmount) {
            calc.anyLineHasAmount = true;
            t.runningSubTotal += t.lineUnitAmount;
            t.runningVat += t.lineVat;
            t.runningTotal += t.lineAmount;
        }
    }
    return calc;
}

}  // namespace qem::till::core::sale
