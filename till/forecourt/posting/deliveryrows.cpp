/*
 * Writes one finished delivery into the tables that list it: the stack, the shift's list, the
 * auto-sale list and the attendants' auto-sale tallies. The three row writers start from one
 * shared template, which copies the common fields of the sale and stamp, then fill in what their
 * own table needs and append the row. The attendant tally is different: it changes an existing row
 * where there is one. Nothing here checks for an earlier booking of the same sale, so a repeated
 * call adds it again.
 */
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/autosale.h"
#include "tables/rows/display.h"
#include "tables/rows/pumpsale.h"
#include "till/core/sale/shifttables.h"
#include "till/forecourt/posting/postingbookings.h"

#include <chrono>

namespace qem::till::forecourt::posting {
namespace {

qem::db::Value moneyValue(text::Currency amount) { return qem::db::Value::money({amount.raw()}); }

// The fields every delivery row carries: the stack's, the shift list's and the auto-sale's
// structs name them alike.
template <typename Row>
Row deliveryRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp, std::string_view saleType)
{
    // Both columns come from the one stamp, so they cannot fall on different sides of midnight:
    // 14:30 on a day gives that day as DATE and 14 h 30 min as TIME.
    const auto day = std::chrono::floor<std::chrono::days>(stamp.now);
    Row row;
    row.DATE = qem::db::Date{day};
    row.TIME = stamp.now - day;
    row.Attendant = sale.Attendant;
    row.Cashier = stamp.cashier;
    row.Pump = sale.Pump;
    row.Hose = sale.Hose;
    row.FuelType = sale.FuelType;
    row.UnitCost = sale.PPL;
    row.Quantity = sale.Litres;
    row.TotalCurr = sale.Money;
    row.FuelSale = true;
    row.SaleType = saleType;
    return row;
}

// Price2 of the grade named, 0 when no grade has that name.
text::Currency GetGradePrice2(const std::string& gradeName)
{
    qem::db::Table grades("ConfigData", "Grade");
    grades.open();
    // The key searched for is a grade name, so the name index has to be selected before findKey.
    grades.setIndexName("GName");
    text::Currency price;
    if (grades.findKey({gradeName}))
        price = text::Currency::fromRaw(grades.fieldByName(field::Grade::Price2).asMoney().units);
    grades.close();
    return price;
}

}  // namespace

void AddStackRow(const CurrentPumpSale& sale, const PumpState& pump, const DeliveryStamp& stamp)
{
    auto stackRow = deliveryRow<row::Display>(sale, stamp, "Manual");
    // The account's details come from the pump's state, while fleet, order, odometer and driver
    // come from the sale.
    stackRow.Debtor = pump.PumpDebtor;
    stackRow.AccNum = pump.PumpAccNum;
    stackRow.AccName = pump.PumpAccName;
    stackRow.RegNum = pump.PumpVechNum;
    stackRow.FleetNum = sale.FleetNum;
    stackRow.OrderNum = sale.OrderNum;
    stackRow.OdoNum = sale.OdoMeter;
    stackRow.DriverName = sale.Driver;
    stackRow.DriverNum = sale.DriverNum;
    stackRow.MecOpen = sale.Mechanical;
    // The opening reading must be the one from before the sale: 1000.0 with 25.5 litres closes at
    // 1025.5.
    stackRow.MecClose = sale.Mechanical + sale.Litres;
    // Without the hose's electronic reading both stay empty.
    if (sale.Electronic) {
        stackRow.ElecOpen = *sale.Electronic;
        stackRow.ElecClose = *sale.Electronic + sale.Litres;
    }
    tables::rows::appendRow("DispData", "Display", stackRow);
}

void AddPumpSaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp)
{
    auto listRow = deliveryRow<row::PumpSale>(sale, stamp, "Manual");
    listRow.Outstanding = true;
    tables::rows::appendRow("TempData", "PumpSale", listRow);
}

void AddAutosaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp)
{
    auto autoRow = deliveryRow<row::Autosale>(sale, stamp, "Auto");
    // Valued at the grade's Price2, not at the price the sale was made at; with an unknown fuel
    // type it is 0 and the row is still written.
    autoRow.TotaliserCurr = GetGradePrice2(sale.FuelType) * sale.Litres;
    tables::rows::appendRow("TempData", "Autosale", autoRow);
    core::sale::AddAttendantSale(sale.Attendant, 1, sale.Litres, sale.Money);
}

void AddAutoAttSale(const CurrentPumpSale& sale)
{
    qem::db::Table autoAtt("TempData", "AutoAtt");
    autoAtt.open();
    // The first auto sale of an attendant creates the row with a count of 1; later ones raise it,
    // so a count of 3 becomes 4. The post after the branches completes either case.
    if (autoAtt.findKey({sale.Attendant})) {
        autoAtt.edit();
        auto count = autoAtt.fieldByName(field::AutoAtt::count);
        count.setAsInteger(count.asInteger() + 1);
        auto money = autoAtt.fieldByName(field::AutoAtt::Sale);
        money.setValue(moneyValue(text::Currency::fromRaw(money.asMoney().units) + sale.Money));
    } else {
        autoAtt.append();
        autoAtt.fieldByName(field::AutoAtt::name).setAsString(sale.Attendant);
        autoAtt.fieldByName(field::AutoAtt::count).setAsInteger(1);
        autoAtt.fieldByName(field::AutoAtt::Sale).setValue(moneyValue(sale.Money));
    }
    autoAtt.post();
    autoAtt.close();
}

}  // namespace qem::till::forecourt::posting
