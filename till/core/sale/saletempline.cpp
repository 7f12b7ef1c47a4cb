#include "till/core/sale/saletempline.h"

#include "platform/db/moneyfield.h"
#include "tables/fieldnames.h"

namespace qem::till::core::sale {

namespace {

template <typename T>
std::optional<T> optionalOf(const db::Field& field, T (db::Field::*read)() const)
{
    if (field.isNull())
        return std::nullopt;
    return (field.*read)();
}

}  // namespace

text::Currency SaleTempLine::countedAmount() const
{
    if (FuelSale || isWeighed())
        return TotalCurr;
    if (SaleType == "Sundry" || SaleType == "Combo")
        return TotalCurr * Quantity;
    return {};
}

SaleTempLine readSaleTempLine(db::Table& t)
{
    namespace f = field::SaleTemp;
    SaleTempLine line;
    line.Number = static_cast<int>(t.fieldByName(f::Number).asInteger());
    line.DATE = optionalOf(t.fieldByName(f::DATE), &db::Field::asDate);
    line.TIME = optionalOf(t.fieldByName(f::TIME), &db::Field::asTime);
    line.PumpTime = optionalOf(t.fieldByName(f::PumpTime), &db::Field::asTime);
    line.Pump = t.fieldByName(f::Pump).asString();
    line.Hose = t.fieldByName(f::Hose).asString();
    line.PluCode = t.fieldByName(f::PluCode).asFloat();
    line.Description = t.fieldByName(f::Description).asString();
    line.Quantity = t.fieldByName(f::Quantity).asFloat();
    line.UnitCost = db::moneyOf(t.fieldByName(f::UnitCost));
    line.TotalCurr = db::moneyOf(t.fieldByName(f::TotalCurr));
    line.VAT = db::moneyOf(t.fieldByName(f::VAT));
    line.PPL = db::moneyOf(t.fieldByName(f::PPL));
    line.PurcCost = db::moneyOf(t.fieldByName(f::PurcCost));
    line.LineVAT = db::moneyOf(t.fieldByName(f::LineVAT));
    line.LineTotal = db::moneyOf(t.fieldByName(f::LineTotal));
    line.FuelSale = t.fieldByName(f::FuelSale).asString() == "True";
    line.SaleType = t.fieldByName(f::SaleType).asString();
    line.Standalone = t.fieldByName(f::Standalone).asString();
    line.Attendant = t.fieldByName(f::Attendant).asString();
    line.Debtor = t.fieldByName(f::Debtor).asBoolean();
    line.AccNum = t.fieldByName(f::AccNum).asString();
    line.AccName = t.fieldByName(f::AccName).asString();
    line.RegNum = t.fieldByName(f::RegNum).asString();
    line.FleetNum = t.fieldByName(f::FleetNum).asString();
    line.OrderNum = t.fieldByName(f::OrderNum).asString();
    line.OdoNum = t.fieldByName(f::OdoNum).asString();
    line.DriverName = t.fieldByName(f::DriverName).asString();
    line.DriverNum = t.fieldByName(f::DriverNum).asString();
    line.MecOpen = t.fieldByName(f::MecOpen).asFloat();
    line.MecClose = t.fieldByName(f::MecClose).asFloat();
    line.ElecOpen = t.fieldByName(f::ElecOpen).asFloat();
    line.ElecClose = t.fieldByName(f::ElecClose).asFloat();
    return line;
}

std::vector<SaleTempLine> readSaleTemp(db::Table& saleTemp)
{
    std::vector<SaleTempLine> lines;
    for (saleTemp.first(); !saleTemp.eof(); saleTemp.next())
        lines.push_back(readSaleTempLine(saleTemp));
    return lines;
}

}  // namespace qem::till::core::sale
