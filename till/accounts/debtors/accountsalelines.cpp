/*
 * Copies the open sale's lines one for one, in their order, into the form the account books take;
 * the sale itself is not changed.
 */
#include "till/accounts/debtors/accountsalelines.h"

namespace qem::till::accounts::debtors {

namespace {

domain::accounts::AccountSaleLine accountSaleLineOf(const core::sale::SaleTempLine& line)
{
    domain::accounts::AccountSaleLine booked;
    booked.fuel = line.FuelSale;
    booked.pump = line.Pump;
    booked.hose = line.Hose;
    booked.pluCode = line.PluCode;
    booked.description = line.Description;
    booked.quantity = line.Quantity;
    // The amount comes from countedAmount() rather than a stored field, so what is booked follows
    // the line's own counting rule.
    booked.charged = line.countedAmount();
    // For a line that is not fuel, TotalCurr is ignored and a default Currency is booked.
    booked.pumpTotal = line.FuelSale ? line.TotalCurr : text::Currency{};
    booked.ppl = line.PPL;
    booked.fleetNum = line.FleetNum;
    booked.odoNum = line.OdoNum;
    booked.driverName = line.DriverName;
    booked.driverNum = line.DriverNum;
    booked.mecOpen = line.MecOpen;
    booked.mecClose = line.MecClose;
    booked.elecOpen = line.ElecOpen;
    booked.elecClose = line.ElecClose;
    return booked;
}

}  // namespace

std::vector<domain::accounts::AccountSaleLine> accountSaleLinesOf(const std::vector<core::sale::SaleTempLine>& lines)
{
    std::vector<domain::accounts::AccountSaleLine> booked;
    booked.reserve(lines.size());
    for (const core::sale::SaleTempLine& line : lines)
        booked.push_back(accountSaleLineOf(line));
    return booked;
}

}  // namespace qem::till::accounts::debtors
