#include "till/accounts/autosale/debtorautosale.h"

#include "domain/accounts/accountrows.h"
#include "domain/accounts/ledgerbooking.h"
#include "platform/db/moneyfield.h"
#include "platform/text/dateformat.h"
#include "tables/fieldnames.h"
#include "till/core/sale/invoicecounter.h"

#include <stdexcept>

namespace qem::till::accounts::autosale {

namespace {

using db::moneyValue;
namespace dt = field::DebTrans;

constexpr std::string_view AutoSaleOrder = "AutoSale";

double accountNumberOfSale(const forecourt::posting::CurrentPumpSale& sale)
{
    const auto accNum = domain::accounts::accountNumberOf(sale.AccNum);
    if (!accNum)
        throw std::runtime_error("the account number \"" + sale.AccNum + "\" of the pump's tag is not a number");
    return *accNum;
}

}  // namespace

AutoSaleCharge chargeAutoSale(const std::optional<domain::accounts::DebtorAccount>& account,
                              const std::optional<domain::accounts::FuelGrade>& grade,
                              const domain::accounts::FuelDelivery& delivery)
{
    AutoSaleCharge charge{delivery.money, delivery.money, text::Currency{}};
    if (!account)
        return charge;
    const domain::accounts::FuelCharge fuel = domain::accounts::chargeFuelLine(*account, grade, delivery);
    charge.discountedPumpTotal = fuel.charged;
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

    domain::accounts::FieldValues report =
        domain::accounts::saleReportFields(accNum, accName, invoice, charge.amount());
    report.emplace_back(field::DebtRep::Description, AutoSaleOrder);
    domain::accounts::appendRow("TempData", "DebtRep", report);

    const clock::LocalDateTime now = env_.clock.now();
    domain::accounts::FieldValues transaction = domain::accounts::documentFields(
        {invoice, accNum, accName, text::dateToStr(now), text::timeToStr(now), env_.GetActivePeriod()});
    const domain::accounts::FieldValues own{
        {dt::Registration, sale.VechNum},
        {dt::Description,
         domain::accounts::saleDescription(domain::accounts::LedgerTable::Permanent, invoice, sale.VechNum, "")},
        {dt::ItemDescription, "Autosale"},
        {dt::Receipt, moneyValue(charge.amount())},
        {dt::Pump, db::Value::integer(pump)},
        // Litres to four decimals, as money keeps them.
        {dt::Liters, text::Currency::fromDouble(sale.Litres).toDouble()},
        {dt::Hose, db::Value::integer(sale.Hose)},
        {dt::OrderNum, AutoSaleOrder},
        {dt::Shift, db::Value::integer(env_.CurrentShift())},
        {dt::Attendant, sale.Attendant},
        {dt::FleetNum, sale.FleetNum},
        {dt::DriverName, sale.Driver},
        {dt::DriverNum, sale.DriverNum},
    };
    transaction.insert(transaction.end(), own.begin(), own.end());
    domain::accounts::appendRow("TempData", "DebTrans", transaction);
    transaction.emplace_back(dt::DiscountTotal, moneyValue(charge.discount()));
    transaction.emplace_back(dt::PPLDiscount, moneyValue(charge.pplDiscount));
    domain::accounts::LedgerBooking booking;
    booking.append(transaction);
    if (account)
        booking.postToAccounts();
    return core::sale::invoiceAdvance(invoice);
}

}  // namespace qem::till::accounts::autosale
