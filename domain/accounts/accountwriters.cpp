#include "domain/accounts/accountwriters.h"

#include "domain/accounts/ledgerbooking.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::domain::accounts {

namespace {

using db::moneyValue;
namespace dt = field::DebTrans;

FieldValues joined(FieldValues first, const FieldValues& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

AccountDocument saleDocument(const AccountSaleHeader& header, double accNum, const std::string& accName)
{
    return {header.invoice, accNum, accName, header.date, header.time, header.period};
}

AccountSaleTexts saleTexts(const AccountSaleHeader& header, LedgerTable table, bool paysAtTill)
{
    return {header.registration, saleDescription(table, header.invoice, header.registration, header.odometer),
            header.orderNum, header.attendant, header.shift, paysAtTill};
}

void recordVehicleOdometer(const std::string& registration, const std::string& odometer)
{
    if (registration.empty())
        return;
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    if (vehicles.findKey({registration})) {
        vehicles.edit();
        vehicles.fieldByName(field::DebtVech::runningodfc).setValue(odometer);
        vehicles.post();
    }
    vehicles.close();
}

}  // namespace

std::vector<AccountSaleLine> chargeSaleLines(const DebtorAccount& account, const std::vector<FuelGrade>& grades,
                                             std::vector<AccountSaleLine> lines)
{
    for (AccountSaleLine& line : lines) {
        if (line.fuel) {
            const FuelCharge fuel = chargeFuelLine(account, gradeNamed(grades, line.description),
                                                   {line.pumpTotal, line.quantity, line.ppl});
            line.charged = fuel.charged;
            line.pplDiscount = fuel.pplDiscount;
        }
    }
    return lines;
}

AccountSaleTotals totalsOf(const DebtorAccount& account, const std::vector<AccountSaleLine>& lines)
{
    AccountSaleTotals totals;
    for (const AccountSaleLine& line : lines) {
        totals.charged += line.charged;
        if (!line.fuel) {
            totals.sundryTotal += line.charged;
            continue;
        }
        totals.pumpTotal += line.pumpTotal;
        totals.discountedPumpTotal += line.charged;
        totals.discount += line.pumpTotal - line.charged;
        totals.litres += line.quantity;
        totals.pplDiscount = line.pplDiscount;
        totals.discountAllowed = account.AllowDiscount;
    }
    return totals;
}

AccountSaleTotals bookDebtorSale(const DebtorAccount& account, const AccountSaleHeader& header,
                                 const std::vector<AccountSaleLine>& lines, const std::optional<std::string>& tender)
{
    const AccountDocument document = saleDocument(header, account.AccNum, account.AccName);
    const bool paysAtTill = tender.has_value();
    LedgerBooking booking;
    for (AccountSaleLine line : lines) {
        line.odoNum = header.previousOdometer;
        const FieldValues own = saleLineFields(saleTexts(header, LedgerTable::Permanent, paysAtTill), line);
        booking.append(joined(joined(documentFields(document), own), {{dt::RunningOd, header.odometer}}));
        appendRow("TempData", "DebTrans",
                  joined(documentFields(document), saleLineFields(saleTexts(header, LedgerTable::Shift, paysAtTill), line)));
    }
    booking.postToAccounts();
    const AccountSaleTotals totals = totalsOf(account, lines);
    recordVehicleOdometer(header.registration, header.odometer);

    namespace dr = field::DebtRep;
    FieldValues report = saleReportFields(account.AccNum, account.AccName, header.invoice, totals.charged);
    report.emplace_back(dr::Receipt, moneyValue(totals.discount));
    if (tender) {
        report.emplace_back(dr::Payment, moneyValue(totals.charged));
        report.emplace_back(dr::StardOd, *tender);
    }
    appendRow("TempData", "DebtRep", report);
    return totals;
}

void bookDebtorPayment(const AccountPayment& payment)
{
    const AccountDocument& d = payment.document;
    const FieldValues row = joined(documentFields(d), {{dt::Description, payment.description},
                                                       {dt::Payment, moneyValue(payment.amount)},
                                                       {dt::Receipt, moneyValue(text::Currency{})},
                                                       {dt::Shift, db::Value::integer(payment.shift)}});
    LedgerBooking booking;
    booking.append(row);
    booking.postToAccounts();
    appendRow("TempData", "DebTrans", row);
    appendRow("TempData", "DebtRep",
              paymentReportFields({d.accNum, d.accName, payment.description, d.number, d.date, d.time, payment.amount,
                                   std::to_string(d.period), std::to_string(payment.shift), payment.tender}));
}

void bookManualInvoice(const ManualInvoice& invoice)
{
    LedgerBooking booking;
    booking.append(joined(documentFields(invoice.document), {{dt::Description, invoice.description},
                                                             {dt::Receipt, moneyValue(invoice.amount)},
                                                             {dt::Shift, db::Value::integer(invoice.shift)}}));
    booking.postToAccounts();
}

text::Currency bookFirmSale(const AccountSaleHeader& header, double accNum, const std::string& accName,
                            const std::vector<AccountSaleLine>& lines)
{
    const AccountDocument document = saleDocument(header, accNum, accName);
    text::Currency total;
    for (const AccountSaleLine& line : lines) {
        total += line.charged;
        appendRow("TempData", "DebTrans",
                  joined(documentFields(document), saleLineFields(saleTexts(header, LedgerTable::Shift, false), line)));
    }
    appendRow("TempData", "DebtRep", saleReportFields(accNum, accName, header.invoice, total));
    return total;
}

void bookFirmPayment(const PaymentReport& report) { appendRow("TempData", "DebtRep", paymentReportFields(report)); }

void bookCodSale(const CodSale& sale)
{
    namespace c = field::COD;
    const text::Currency zero;
    appendRow("PermData", "COD",
              {{c::accnum, sale.accnum},
               {c::accname, sale.accname},
               {c::reg, sale.reg},
               {c::add1, sale.add1},
               {c::add2, sale.add2},
               {c::add3, sale.add3},
               {c::ref, sale.ref},
               {c::tel, sale.tel},
               {c::date, sale.date},
               {c::time, sale.time},
               {c::invtotal, moneyValue(sale.invtotal)},
               {c::paytotal, moneyValue(sale.autoPay ? sale.invtotal : zero)},
               {c::total, moneyValue(zero)},
               {c::paid, sale.autoPay},
               {c::shift, sale.shift},
               {c::InvNu, sale.invoice},
               {c::Description, sale.description},
               {c::liters, sale.liters}});
}

}  // namespace qem::domain::accounts
