/*
 * Turns sale and payment data into DebTrans and DebtRep rows in memory; nothing here writes to a
 * table. saleLine starts from documentLine, adds the sale-wide texts, then splits the money by
 * whether the line is fuel. The permanent and shift row types share one template body, so both get
 * the same fields.
 */
#include "domain/accounts/accountrows.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"

namespace qem::domain::accounts {

template <typename Line>
Line documentLine(const AccountDocument& document)
{
    Line row;
    row.Number = document.number;
    row.ReceiptNumber = document.number;
    row.AccNum = document.accNum;
    row.AccName = document.accName;
    row.Date = document.date;
    row.Time = document.time;
    row.Period = document.period;
    return row;
}

template <typename Line>
Line saleLine(const AccountDocument& document, const AccountSaleTexts& sale, const AccountSaleLine& line)
{
    const text::Currency zero;
    Line row = documentLine<Line>(document);
    row.Registration = sale.registration;
    row.Description = sale.description;
    row.OrderNum = sale.orderNum;
    row.Attendant = sale.attendant;
    row.Shift = sale.shift;
    row.ItemDescription = line.description;
    row.Receipt = line.charged;
    // Left unset for an account that does not pay at the till, so the row carries a charge alone.
    if (sale.paysAtTill)
        row.Payment = line.charged;
    // Litres as text for a fuel line; a shop line gets the text 0, since its count goes to
    // Quantity below.
    row.StardOD = line.fuel ? text::floatToStr(line.quantity) : std::string("0");
    row.PluTotal = line.fuel ? zero : line.charged;
    row.FuelTotal = line.fuel ? line.charged : zero;
    row.PumpTotal = line.fuel ? line.pumpTotal : zero;
    // A pump total of 500 charged at 480 gives PumpTotal 500, FuelTotal 480 and DiscountTotal 20.
    row.DiscountTotal = line.fuel ? line.pumpTotal - line.charged : zero;
    row.PPLDiscount = line.fuel ? line.pplDiscount : zero;
    row.FleetNum = line.fleetNum;
    row.OdoNum = line.odoNum;
    row.DriverName = line.driverName;
    row.DriverNum = line.driverNum;
    row.MecOpen = line.mecOpen;
    row.MecClose = line.mecClose;
    row.ElecOpen = line.elecOpen;
    row.ElecClose = line.elecClose;
    if (line.fuel) {
        // Converted for fuel lines only, so the empty pump and hose of a shop line do not reach
        // strToInt and make it throw.
        row.Pump = text::strToInt(line.pump);
        row.Hose = text::strToInt(line.hose);
        row.Liters = line.quantity;
    } else {
        row.PluCode = line.pluCode;
        row.Quantity = line.quantity;
    }
    return row;
}

// The template bodies live in this file and the header declares these four extern, so a further
// row type needs its lines in both places to link.
template PermanentLine documentLine<PermanentLine>(const AccountDocument&);
template ShiftLine documentLine<ShiftLine>(const AccountDocument&);
template PermanentLine saleLine<PermanentLine>(const AccountDocument&, const AccountSaleTexts&, const AccountSaleLine&);
template ShiftLine saleLine<ShiftLine>(const AccountDocument&, const AccountSaleTexts&, const AccountSaleLine&);

std::string saleDescription(LedgerTable table, std::string_view invoice, std::string_view registration,
                            std::string_view odometer)
{
    const std::string i(invoice);
    const std::string r(registration);
    const std::string o(odometer);
    if (table == LedgerTable::Permanent)
        return i + "-" + r + "-" + o;
    return "Inv - " + i + " - " + r + " " + o;
}

row::DebtRep saleReport(double accNum, std::string_view accName, std::string_view invoice, text::Currency amount)
{
    // Date, time, period and shift are not filled for a sale; bookDebtorSale adds Receipt, Payment
    // and StardOd itself.
    return {.AccNum = accNum, .AccName = std::string(accName), .ReceiptNumber = std::string(invoice), .Amount = amount};
}

row::DebtRep paymentReport(const PaymentReport& report)
{
    return {.AccNum = report.accNum,
            .AccName = report.accName,
            .ReceiptNumber = report.receiptNumber,
            .Date = report.date,
            .Time = report.time,
            .Description = report.description,
            .Payment = report.payment,
            .Period = report.period,
            .Shift = report.shift,
            .StardOd = report.tender};
}

}  // namespace qem::domain::accounts
