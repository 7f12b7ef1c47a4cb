/*
 * Books one pump sale to an account. PostDebtorAutoSale settles the invoice number, account and
 * charge first, then writes the shift's DebtRep and DebTrans rows, and last books the permanent
 * transaction with the account's balance. Both transactions come from autoSaleLine, so they agree
 * on everything but the discount. A failure at any step is thrown to the caller, and the invoice
 * counter's advance is handed back as the result.
 */
#include "till/accounts/autosale/debtorautosale.h"

#include "domain/accounts/accountrows.h"
#include "domain/accounts/ledgerbooking.h"
#include "platform/text/dateformat.h"
#include "tables/rows/appendrow.h"
#include "till/core/sale/invoicecounter.h"

#include <stdexcept>

namespace qem::till::accounts::autosale {

namespace {

constexpr std::string_view AutoSaleOrder = "AutoSale";

// Called before the first row is written, so a tag with an unusable account number leaves no rows
// behind.
double accountNumberOfSale(const forecourt::posting::CurrentPumpSale& sale)
{
    const auto accNum = domain::accounts::accountNumberOf(sale.AccNum);
    if (!accNum)
        throw std::runtime_error("the account number \"" + sale.AccNum + "\" of the pump's tag is not a number");
    return *accNum;
}

// The sale's DebTrans row in either ledger; both describe it as the permanent one does.
template <typename Line>
Line autoSaleLine(const domain::accounts::AccountDocument& document, int pump,
                  const forecourt::posting::CurrentPumpSale& sale, text::Currency charged, int shift)
{
    auto row = domain::accounts::documentLine<Line>(document);
    row.Registration = sale.VechNum;
    row.Description =
        domain::accounts::saleDescription(domain::accounts::LedgerTable::Permanent, document.number, sale.VechNum, "");
    row.ItemDescription = "Autosale";
    row.Receipt = charged;
    row.Pump = pump;
    // Litres to four decimals, as money keeps them.
    row.Liters = text::Currency::fromDouble(sale.Litres).toDouble();
    row.Hose = sale.Hose;
    row.OrderNum = AutoSaleOrder;
    row.Shift = shift;
    row.Attendant = sale.Attendant;
    row.FleetNum = sale.FleetNum;
    row.DriverName = sale.Driver;
    row.DriverNum = sale.DriverNum;
    return row;
}

}  // namespace

AutoSaleCharge chargeAutoSale(const std::optional<domain::accounts::DebtorAccount>& account,
                              const std::optional<domain::accounts::FuelGrade>& grade,
                              const domain::accounts::FuelDelivery& delivery)
{
    // Starts from the pump's money on both totals and no rate, so without an account discount() is
    // 0.00.
    AutoSaleCharge charge{delivery.money, delivery.money, text::Currency{}};
    if (!account)
        return charge;
    const domain::accounts::FuelCharge fuel = domain::accounts::chargeFuelLine(*account, grade, delivery);
    charge.discountedPumpTotal = fuel.charged;
    // When no discount is allowed, the rate is looked up separately, only to be recorded: 20
    // litres at 10.00 with a rate of 0.50 stay at 200.00, yet pplDiscount is 0.50. Without a grade
    // there is no number to look up, and it stays zero.
    if (grade)
        charge.pplDiscount = account->AllowDiscount ? fuel.pplDiscount : account->discountPerLitre(grade->number);
    return charge;
}

domain::documents::CounterAdvance DebtorAutoSalePosting::PostDebtorAutoSale(int pump,
                                                                     const forecourt::posting::CurrentPumpSale& sale)
{
    const std::string invoice = core::sale::ReadInvoiceNumber();
    const double accNum = accountNumberOfSale(sale);
    const auto account = domain::accounts::findDebtorAccount(accNum);
    const auto grade = domain::accounts::gradeNamed(domain::accounts::readFuelGrades(), sale.FuelType);
    const AutoSaleCharge charge = chargeAutoSale(account, grade, {sale.Money, sale.Litres, sale.PPL});
    const std::string accName = account ? account->AccName : sale.AccName;

    row::DebtRep report = domain::accounts::saleReport(accNum, accName, invoice, charge.amount());
    report.Description = AutoSaleOrder;
    tables::rows::appendRow("TempData", "DebtRep", report);

    // Read once, so date and time belong to the same moment and both transactions carry the same
    // pair, even around midnight.
    const clock::LocalDateTime now = env_.clock.now();
    const domain::accounts::AccountDocument document{invoice, accNum, accName, text::dateToStr(now),
                                                     text::timeToStr(now), env_.GetActivePeriod()};
    const int shift = env_.CurrentShift();
    tables::rows::appendRow(
        "TempData", "DebTrans",
        autoSaleLine<domain::accounts::ShiftLine>(document, pump, sale, charge.amount(), shift));
    auto permanent = autoSaleLine<domain::accounts::PermanentLine>(document, pump, sale, charge.amount(), shift);
    // Set on the permanent row only. A sale of 442.60 charged at 440.60 records a DiscountTotal of
    // 2.00.
    permanent.DiscountTotal = charge.discount();
    permanent.PPLDiscount = charge.pplDiscount;
    domain::accounts::LedgerBooking booking;
    booking.append(permanent);
    if (account)
        booking.postToAccounts();
    // Built from the number the rows were written under, not from a second reading of the counter.
    return core::sale::invoiceAdvance(invoice);
}

}  // namespace qem::till::accounts::autosale
