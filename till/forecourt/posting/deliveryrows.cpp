#include "platform/db/table.h"
#include "till/core/sale/shifttables.h"
#include "till/forecourt/posting/postingbookings.h"

#include <chrono>

namespace qem {
namespace {

db::Value moneyValue(Currency amount) { return db::Value::money({amount.raw()}); }

// The fields that a delivery's row carries on the stack and in the shift's lists.
void writeDeliveryFields(db::Table& row, const CurrentPumpSale& sale, const DeliveryStamp& stamp,
                         std::string_view saleType)
{
    const auto day = std::chrono::floor<std::chrono::days>(stamp.now);
    row.fieldByName("DATE").setAsDate(db::Date{day});
    row.fieldByName("TIME").setAsTime(stamp.now - day);
    row.fieldByName("Attendant").setAsString(sale.Attendant);
    row.fieldByName("Cashier").setAsString(stamp.cashier);
    row.fieldByName("Pump").setAsInteger(sale.Pump);
    row.fieldByName("Hose").setAsInteger(sale.Hose);
    row.fieldByName("FuelType").setAsString(sale.FuelType);
    row.fieldByName("UnitCost").setValue(moneyValue(sale.PPL));
    row.fieldByName("Quantity").setAsFloat(sale.Litres);
    row.fieldByName("TotalCurr").setValue(moneyValue(sale.Money));
    row.fieldByName("FuelSale").setAsBoolean(true);
    row.fieldByName("SaleType").setAsString(saleType);
}

template <typename Fill>
void appendRow(std::string_view alias, std::string_view table, Fill fill)
{
    db::Table rows(alias, table);
    rows.open();
    rows.append();
    fill(rows);
    rows.post();
    rows.close();
}

// Price2 of the grade named, 0 when no grade has that name.
Currency GetGradePrice2(const std::string& gradeName)
{
    db::Table grades("ConfigData", "Grade");
    grades.open();
    grades.setIndexName("GName");
    Currency price;
    if (grades.findKey({gradeName}))
        price = Currency::fromRaw(grades.fieldByName("Price2").asMoney().units);
    grades.close();
    return price;
}

}  // namespace

void AddStackRow(const CurrentPumpSale& sale, const PumpState& pump, const DeliveryStamp& stamp)
{
    appendRow("DispData", "Display", [&](db::Table& row) {
        writeDeliveryFields(row, sale, stamp, "Manual");
        row.fieldByName("Debtor").setAsBoolean(pump.PumpDebtor);
        row.fieldByName("AccNum").setAsString(pump.PumpAccNum);
        row.fieldByName("AccName").setAsString(pump.PumpAccName);
        row.fieldByName("RegNum").setAsString(pump.PumpVechNum);
        row.fieldByName("FleetNum").setAsString(sale.FleetNum);
        row.fieldByName("OrderNum").setAsString(sale.OrderNum);
        row.fieldByName("OdoNum").setAsString(sale.OdoMeter);
        row.fieldByName("DriverName").setAsString(sale.Driver);
        row.fieldByName("DriverNum").setAsString(sale.DriverNum);
        row.fieldByName("MecOpen").setAsFloat(sale.Mechanical);
        row.fieldByName("MecClose").setAsFloat(sale.Mechanical + sale.Litres);
        row.fieldByName("ElecOpen").setAsFloat(sale.Electronic);
        row.fieldByName("ElecClose").setAsFloat(sale.Electronic + sale.Litres);
    });
}

void AddPumpSaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp)
{
    appendRow("TempData", "PumpSale", [&](db::Table& row) {
        writeDeliveryFields(row, sale, stamp, "Manual");
        row.fieldByName("Outstanding").setAsBoolean(true);
    });
}

void AddAutosaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp)
{
    const Currency price2 = GetGradePrice2(sale.FuelType);
    appendRow("TempData", "Autosale", [&](db::Table& row) {
        writeDeliveryFields(row, sale, stamp, "Auto");
        row.fieldByName("TotaliserCurr").setValue(moneyValue(price2 * sale.Litres));
    });
    till::AddAttendantSale(sale.Attendant, 1, sale.Litres, sale.Money);
}

void AddAutoAttSale(const CurrentPumpSale& sale)
{
    db::Table autoAtt("TempData", "AutoAtt");
    autoAtt.open();
    if (autoAtt.findKey({sale.Attendant})) {
        autoAtt.edit();
        auto count = autoAtt.fieldByName("count");
        count.setAsInteger(count.asInteger() + 1);
        auto money = autoAtt.fieldByName("Sale");
        money.setAsFloat(money.asFloat() + sale.Money.toDouble());
    } else {
        autoAtt.append();
        autoAtt.fieldByName("name").setAsString(sale.Attendant);
        autoAtt.fieldByName("count").setAsInteger(1);
        autoAtt.fieldByName("Sale").setAsFloat(sale.Money.toDouble());
    }
    autoAtt.post();
    autoAtt.close();
}

}  // namespace qem
