/*
 * Books each kind of account document as rows in DebTrans, DebtRep and COD. bookDebtorSale takes
 * its lines as already charged, so chargeSaleLines has to run first. Permanent DebTrans rows go
 * through a LedgerBooking, whose postToAccounts follows the last append; shift rows go straight to
 * TempData. No function here opens a transaction or catches an error, so after a throw half-way
 * the caller has to roll back the earlier rows.
 */
#include "domain/accounts/accountwriters.h"

#include "domain/accounts/ledgerbooking.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/cod.h"

namespace qem::domain::accounts {

namespace {

using tables::rows::appendRow;

AccountDocument saleDocument(const AccountSaleHeader& header, double accNum, const std::string& accName)
{
    return {header.invoice, accNum, accName, header.date, header.time, header.period};
}

AccountSaleTexts saleTexts(const AccountSaleHeader& header, LedgerTable table, bool paysAtTill)
{
    // The description is the one text that differs between the ledgers, which is why the table is
    // passed in.
    return {header.registration, saleDescription(table, header.invoice, header.registration, header.odometer),
            header.orderNum, header.attendant, header.shift, paysAtTill};
}

// The same row in both ledgers.
template <typename Line>
Line paymentLine(const AccountPayment& payment)
{
    Line row = documentLine<Line>(payment.document);
    row.Description = payment.description;
    // An explicit 0, where documentLine alone would leave the charge unset.
    row.Receipt = text::Currency{};
    row.Payment = payment.amount;
    row.Shift = payment.shift;
    return row;
}

void recordVehicleOdometer(const std::string& registration, const std::string& odometer)
{
    // A sale without a registration has no vehicle to update, and a vehicle that DebtVech does not
    // hold is passed over without an error.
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
            // The line's description doubles as the grade name that selects the discount rate;
            // shop lines keep the charge they came with.
            const FuelCharge fuel = chargeFuelLine(account, gradeNamed(grades, line.description),
                                                   {line.pumpTotal, line.quantity, line.ppl});
            line.charged = fuel.charged;
            line.pplDiscount = fuel.pplDiscount;
        }
    }
    return lines;
}

// A fuel line of 500 charged at 480 and a shop line of 30 give charged 510, discount 20, pumpTotal
// 500, discountedPumpTotal 480 and sundryTotal 30.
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
        // Copied from the account on any fuel line, even one with a discount of 0; a sale of shop
        // lines only leaves it false.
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
    // Takes a copy of the line, because its odoNum is replaced before the rows are built.
    for (AccountSaleLine line : lines) {
        line.odoNum = header.previousOdometer;
        auto permanent =
            saleLine<PermanentLine>(document, saleTexts(header, LedgerTable::Permanent, paysAtTill), line);
        // The new odometer goes on the permanent row only, while OdoNum holds the previous one in
        // both ledgers.
        permanent.RunningOd = header.odometer;
        booking.append(permanent);
        appendRow("TempData", "DebTrans",
                  saleLine<ShiftLine>(document, saleTexts(header, LedgerTable::Shift, paysAtTill), line));
    }
    // Placed after the loop so that the account moves by the sum of all the sale's permanent rows.
    booking.postToAccounts();
    const AccountSaleTotals totals = totalsOf(account, lines);
    recordVehicleOdometer(header.registration, header.odometer);

    row::DebtRep report = saleReport(account.AccNum, account.AccName, header.invoice, totals.charged);
    // Amount already holds the charge, so Receipt carries the discount in this row, unlike in
    // DebTrans.
    report.Receipt = totals.discount;
    if (tender) {
        report.Payment = totals.charged;
        report.StardOd = *tender;
    }
    appendRow("TempData", "DebtRep", report);
    return totals;
}

void bookDebtorPayment(const AccountPayment& payment)
{
    const AccountDocument& d = payment.document;
    LedgerBooking booking;
    booking.append(paymentLine<PermanentLine>(payment));
    booking.postToAccounts();
    appendRow("TempData", "DebTrans", paymentLine<ShiftLine>(payment));
    // The values are positional and must follow the order of PaymentReport's fields; two
    // neighbouring strings could be swapped without a compile error.
    appendRow("TempData", "DebtRep",
              paymentReport({d.accNum, d.accName, payment.description, d.number, d.date, d.time, payment.amount,
                             std::to_string(d.period), std::to_string(payment.shift), payment.tender}));
}

void bookManualInvoice(const ManualInvoice& invoice)
{
    auto row = documentLine<PermanentLine>(invoice.document);
    row.Description = invoice.description;
    row.Receipt = invoice.amount;
    row.Shift = invoice.shift;
    LedgerBooking booking;
    booking.append(row);
    booking.postToAccounts();
}

text::Currency bookFirmSale(const AccountSaleHeader& header, double accNum, const std::string& accName,
                            const std::vector<AccountSaleLine>& lines)
{
    const AccountDocument document = saleDocument(header, accNum, accName);
    text::Currency total;
    for (const AccountSaleLine& line : lines) {
        total += line.charged;
        // Passing false leaves Payment unset, and OdoNum stays as each line brought it, since
        // header.previousOdometer is not used here.
        appendRow("TempData", "DebTrans",
                  saleLine<ShiftLine>(document, saleTexts(header, LedgerTable::Shift, false), line));
    }
    appendRow("TempData", "DebtRep", saleReport(accNum, accName, header.invoice, total));
    return total;
}

void bookFirmPayment(const PaymentReport& report) { appendRow("TempData", "DebtRep", paymentReport(report)); }

void bookCodSale(const CodSale& sale)
{
    // With autoPay an invoice of 250 gets paytotal 250 and paid true; otherwise paytotal is 0 and
    // paid false. The total field is 0 either way.
    appendRow("PermData", "COD",
              row::COD{.accnum = sale.accnum,
                       .accname = sale.accname,
                       .reg = sale.reg,
                       .add1 = sale.add1,
                       .add2 = sale.add2,
                       .add3 = sale.add3,
                       .ref = sale.ref,
                       .tel = sale.tel,
                       .date = sale.date,
                       .time = sale.time,
                       .invtotal = sale.invtotal,
                       .paytotal = sale.autoPay ? sale.invtotal : text::Currency{},
                       .total = text::Currency{},
                       .paid = sale.autoPay,
                       .shift = sale.shift,
                       .InvNu = sale.invoice,
                       .Description = sale.description,
                       .liters = sale.liters});
}

}  // namespace qem::domain::accounts
