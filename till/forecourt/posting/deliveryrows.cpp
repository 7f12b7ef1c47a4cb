#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/sale/shifttables.h"
#include "till/forecourt/posting/postingbookings.h"

#include <chrono>

namespace qem::till::forecourt::posting {
namespace {

qem::db::Value moneyValue(text::Currency amount) { return qem::db::Value::money({amount.raw()}); }

// The fields every delivery row carries, named through each table's own constants so that the
// build checks all three layouts have them.
struct DeliveryFields {
    qem::db::FieldName DATE, TIME, Attendant, Cashier, Pump, Hose, FuelType, UnitCost, Quantity, TotalCurr, FuelSale,
        SaleType;
};

namespace d = field::Display;
constexpr DeliveryFields StackFields{d::DATE,      d::TIME,     d::Attendant, d::Cashier,  d::Pump,     d::Hose,
                                     d::FuelType,  d::UnitCost, d::Quantity,  d::TotalCurr, d::FuelSale, d::SaleType};
namespace p = field::PumpSale;
constexpr DeliveryFields PumpSaleFields{p::DATE,     p::TIME,     p::Attendant, p::Cashier,   p::Pump,     p::Hose,
                                        p::FuelType, p::UnitCost, p::Quantity,  p::TotalCurr, p::FuelSale, p::SaleType};
namespace a = field::Autosale;
constexpr DeliveryFields AutosaleFields{a::DATE,     a::TIME,     a::Attendant, a::Cashier,   a::Pump,     a::Hose,
                                        a::FuelType, a::UnitCost, a::Quantity,  a::TotalCurr, a::FuelSale, a::SaleType};

void writeDeliveryFields(qem::db::Table& row, const DeliveryFields& f, const CurrentPumpSale& sale,
                         const DeliveryStamp& stamp, std::string_view saleType)
{
    const auto day = std::chrono::floor<std::chrono::days>(stamp.now);
    row.fieldByName(f.DATE).setAsDate(qem::db::Date{day});
    row.fieldByName(f.TIME).setAsTime(stamp.now - day);
    row.fieldByName(f.Attendant).setAsString(sale.Attendant);
    row.fieldByName(f.Cashier).setAsString(stamp.cashier);
    row.fieldByName(f.Pump).setAsInteger(sale.Pump);
    row.fieldByName(f.Hose).setAsInteger(sale.Hose);
    row.fieldByName(f.FuelType).setAsString(sale.FuelType);
    row.fieldByName(f.UnitCost).setValue(moneyValue(sale.PPL));
    row.fieldByName(f.Quantity).setAsFloat(sale.Litres);
    row.fieldByName(f.TotalCurr).setValue(moneyValue(sale.Money));
    row.fieldByName(f.FuelSale).setAsBoolean(true);
    row.fieldByName(f.SaleType).setAsString(saleType);
}

template <typename Fill>
void appendRow(std::string_view alias, std::string_view table, Fill fill)
{
    qem::db::Table rows(alias, table);
    rows.open();
    rows.append();
    fill(rows);
    rows.post();
    rows.close();
}

// Price2 of the grade named, 0 when no grade has that name.
text::Currency GetGradePrice2(const std::string& gradeName)
{
    qem::db::Table grades("ConfigData", "Grade");
    grades.open();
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
    appendRow("DispData", "Display", [&](qem::db::Table& row) {
        writeDeliveryFields(row, StackFields, sale, stamp, "Manual");
        row.fieldByName(d::Debtor).setAsBoolean(pump.PumpDebtor);
        row.fieldByName(d::AccNum).setAsString(pump.PumpAccNum);
        row.fieldByName(d::AccName).setAsString(pump.PumpAccName);
        row.fieldByName(d::RegNum).setAsString(pump.PumpVechNum);
        row.fieldByName(d::FleetNum).setAsString(sale.FleetNum);
        row.fieldByName(d::OrderNum).setAsString(sale.OrderNum);
        row.fieldByName(d::OdoNum).setAsString(sale.OdoMeter);
        row.fieldByName(d::DriverName).setAsString(sale.Driver);
        row.fieldByName(d::DriverNum).setAsString(sale.DriverNum);
        row.fieldByName(d::MecOpen).setAsFloat(sale.Mechanical);
        row.fieldByName(d::MecClose).setAsFloat(sale.Mechanical + sale.Litres);
        // Without the hose's electronic reading both stay empty.
        if (sale.Electronic) {
            row.fieldByName(d::ElecOpen).setAsFloat(*sale.Electronic);
            row.fieldByName(d::ElecClose).setAsFloat(*sale.Electronic + sale.Litres);
        }
    });
}

void AddPumpSaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp)
{
    appendRow("TempData", "PumpSale", [&](qem::db::Table& row) {
        writeDeliveryFields(row, PumpSaleFields, sale, stamp, "Manual");
        row.fieldByName(p::Outstanding).setAsBoolean(true);
    });
}

void AddAutosaleRow(const CurrentPumpSale& sale, const DeliveryStamp& stamp)
{
    const text::Currency price2 = GetGradePrice2(sale.FuelType);
    appendRow("TempData", "Autosale", [&](qem::db::Table& row) {
        writeDeliveryFields(row, AutosaleFields, sale, stamp, "Auto");
        row.fieldByName(a::TotaliserCurr).setValue(moneyValue(price2 * sale.Litres));
    });
    core::sale::AddAttendantSale(sale.Attendant, 1, sale.Litres, sale.Money);
}

void AddAutoAttSale(const CurrentPumpSale& sale)
{
    qem::db::Table autoAtt("TempData", "AutoAtt");
    autoAtt.open();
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
