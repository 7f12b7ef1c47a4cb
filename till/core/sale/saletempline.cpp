#include "till/core/sale/saletempline.h"

#include "till/core/sale/moneyfield.h"

namespace qem::till {

namespace {

template <typename T>
std::optional<T> optionalOf(const db::Field& field, T (db::Field::*read)() const)
{
    if (field.isNull())
        return std::nullopt;
    return (field.*read)();
}

}  // namespace

Currency SaleTempLine::countedAmount() const
{
    if (FuelSale || isWeighed())
        return TotalCurr;
    if (SaleType == "Sundry" || SaleType == "Combo")
        return TotalCurr * Quantity;
    return {};
}

SaleTempLine readSaleTempLine(db::Table& t)
{
    SaleTempLine line;
    line.Number = static_cast<int>(t.fieldByName("Number").asInteger());
    line.DATE = optionalOf(t.fieldByName("DATE"), &db::Field::asDate);
    line.TIME = optionalOf(t.fieldByName("TIME"), &db::Field::asTime);
    line.PumpTime = optionalOf(t.fieldByName("PumpTime"), &db::Field::asTime);
    line.Pump = t.fieldByName("Pump").asString();
    line.Hose = t.fieldByName("Hose").asString();
    line.PluCode = t.fieldByName("PluCode").asFloat();
    line.Description = t.fieldByName("Description").asString();
    line.Quantity = t.fieldByName("Quantity").asFloat();
    line.UnitCost = moneyOf(t.fieldByName("UnitCost"));
    line.TotalCurr = moneyOf(t.fieldByName("TotalCurr"));
    line.VAT = moneyOf(t.fieldByName("VAT"));
    line.PPL = moneyOf(t.fieldByName("PPL"));
    line.PurcCost = moneyOf(t.fieldByName("PurcCost"));
    line.LineVAT = moneyOf(t.fieldByName("LineVAT"));
    line.LineTotal = moneyOf(t.fieldByName("LineTotal"));
    line.FuelSale = t.fieldByName("FuelSale").asString() == "True";
    line.SaleType = t.fieldByName("SaleType").asString();
    line.Standalone = t.fieldByName("Standalone").asString();
    line.Attendant = t.fieldByName("Attendant").asString();
    line.Debtor = t.fieldByName("Debtor").asBoolean();
    line.AccNum = t.fieldByName("AccNum").asString();
    line.AccName = t.fieldByName("AccName").asString();
    line.RegNum = t.fieldByName("RegNum").asString();
    line.FleetNum = t.fieldByName("FleetNum").asString();
    line.OrderNum = t.fieldByName("OrderNum").asString();
    line.OdoNum = t.fieldByName("OdoNum").asString();
    line.DriverName = t.fieldByName("DriverName").asString();
    line.DriverNum = t.fieldByName("DriverNum").asString();
    line.MecOpen = t.fieldByName("MecOpen").asFloat();
    line.MecClose = t.fieldByName("MecClose").asFloat();
    line.ElecOpen = t.fieldByName("ElecOpen").asFloat();
    line.ElecClose = t.fieldByName("ElecClose").asFloat();
    return line;
}

std::vector<SaleTempLine> readSaleTemp(db::Table& saleTemp)
{
    std::vector<SaleTempLine> lines;
    for (saleTemp.first(); !saleTemp.eof(); saleTemp.next())
        lines.push_back(readSaleTempLine(saleTemp));
    return lines;
}

}  // namespace qem::till
