#include "domain/accounts/accountrows.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

namespace qem::domain::accounts {

namespace {

using db::moneyValue;
namespace dt = field::DebTrans;

}  // namespace

void appendRow(std::string_view alias, std::string_view table, const FieldValues& fields)
{
    db::Table rows(alias, table);
    rows.open();
    rows.append();
    for (const auto& [name, value] : fields)
        rows.fieldByName(name).setValue(value);
    rows.post();
    rows.close();
}

std::string_view aliasOf(LedgerTable table) { return table == LedgerTable::Permanent ? "PermData" : "TempData"; }

FieldValues documentFields(const AccountDocument& document)
{
    return {
        {dt::Number, document.number},
        {dt::ReceiptNumber, document.number},
        {dt::AccNum, db::Value::number(document.accNum)},
        {dt::AccName, document.accName},
        {dt::Date, document.date},
        {dt::Time, document.time},
        {dt::Period, db::Value::integer(document.period)},
    };
}

FieldValues saleLineFields(const AccountSaleTexts& sale, const AccountSaleLine& line)
{
    const text::Currency zero;
    FieldValues fields{
        {dt::Registration, sale.registration},
        {dt::Description, sale.description},
        {dt::OrderNum, sale.orderNum},
        {dt::Attendant, sale.attendant},
        {dt::Shift, db::Value::integer(sale.shift)},
        {dt::ItemDescription, line.description},
        {dt::Receipt, moneyValue(line.charged)},
        {dt::StardOD, line.fuel ? text::floatToStr(line.quantity) : std::string("0")},
        {dt::PluTotal, moneyValue(line.fuel ? zero : line.charged)},
        {dt::FuelTotal, moneyValue(line.fuel ? line.charged : zero)},
        {dt::PumpTotal, moneyValue(line.fuel ? line.pumpTotal : zero)},
        {dt::DiscountTotal, moneyValue(line.fuel ? line.pumpTotal - line.charged : zero)},
        {dt::PPLDiscount, moneyValue(line.fuel ? line.pplDiscount : zero)},
        {dt::FleetNum, line.fleetNum},
        {dt::OdoNum, line.odoNum},
        {dt::DriverName, line.driverName},
        {dt::DriverNum, line.driverNum},
        {dt::MecOpen, line.mecOpen},
        {dt::MecClose, line.mecClose},
        {dt::ElecOpen, line.elecOpen},
        {dt::ElecClose, line.elecClose},
    };
    if (sale.paysAtTill)
        fields.emplace_back(dt::Payment, moneyValue(line.charged));
    if (line.fuel) {
        fields.emplace_back(dt::Pump, line.pump);
        fields.emplace_back(dt::Hose, line.hose);
        fields.emplace_back(dt::Liters, line.quantity);
    } else {
        fields.emplace_back(dt::PluCode, line.pluCode);
        fields.emplace_back(dt::Quantity, line.quantity);
    }
    return fields;
}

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

FieldValues saleReportFields(double accNum, std::string_view accName, std::string_view invoice, text::Currency amount)
{
    namespace dr = field::DebtRep;
    return {
        {dr::AccNum, db::Value::number(accNum)},
        {dr::AccName, accName},
        {dr::ReceiptNumber, invoice},
        {dr::Amount, moneyValue(amount)},
    };
}

FieldValues paymentReportFields(const PaymentReport& report)
{
    namespace dr = field::DebtRep;
    return {
        {dr::AccNum, db::Value::number(report.accNum)},
        {dr::AccName, report.accName},
        {dr::Description, report.description},
        {dr::ReceiptNumber, report.receiptNumber},
        {dr::Date, report.date},
        {dr::Time, report.time},
        {dr::Payment, moneyValue(report.payment)},
        {dr::Period, report.period},
        {dr::Shift, report.shift},
        {dr::StardOd, report.tender},
    };
}

}  // namespace qem::domain::accounts
