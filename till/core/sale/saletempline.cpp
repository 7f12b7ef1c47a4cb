/*
 * Turns SaleTemp rows into SaleTempLine values, so that the calculation and the completion work on
 * plain numbers and texts instead of nullable fields. Both readers go through lineOf, where a
 * blank number becomes zero and a pump number becomes text.
 */
#include "till/core/sale/saletempline.h"

#include "platform/db/moneyfield.h"
#include "tables/rows/saletemp.h"

namespace qem::till::core::sale {

namespace {

// The sale counts a blank number as zero.
template <typename T>
T orZero(const std::optional<T>& value)
{
    // This also makes a blank FuelSale or Debtor false.
    return value.value_or(T{});
}

SaleTempLine lineOf(const row::SaleTemp& row)
{
    return {.Number = row.Number,
            .DATE = row.DATE,
            .TIME = row.TIME,
            .PumpTime = row.PumpTime,
            .Pump = pumpText(row.Pump),
            .Hose = pumpText(row.Hose),
            .PluCode = orZero(row.PluCode),
            .Description = row.Description,
            .Quantity = orZero(row.Quantity),
            .UnitCost = orZero(row.UnitCost),
            .TotalCurr = orZero(row.TotalCurr),
            .VAT = orZero(row.VAT),
            .PPL = orZero(row.PPL),
            .PurcCost = orZero(row.PurcCost),
            .LineVAT = orZero(row.LineVAT),
            .LineTotal = orZero(row.LineTotal),
            .FuelSale = orZero(row.FuelSale),
            .SaleType = row.SaleType,
            .Standalone = row.Standalone,
            .Attendant = row.Attendant,
            .Debtor = orZero(row.Debtor),
            .AccNum = row.AccNum,
            .AccName = row.AccName,
            .RegNum = row.RegNum,
            .FleetNum = row.FleetNum,
            .OrderNum = row.OrderNum,
            .OdoNum = row.OdoNum,
            .DriverName = row.DriverName,
            .DriverNum = row.DriverNum,
            .MecOpen = orZero(row.MecOpen),
            .MecClose = orZero(row.MecClose),
            .ElecOpen = orZero(row.ElecOpen),
            .ElecClose = orZero(row.ElecClose)};
}

}  // namespace

// Only an empty text counts as no number. std::stoi throws on text that does not start with one,
// and during a completion that leaves the sale unrecorded.
std::optional<std::int32_t> pumpNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return std::stoi(text);
}

std::string pumpText(const std::optional<std::int32_t>& number) { return number ? std::to_string(*number) : ""; }

// Follows the same rules as calculateSale, and the two must stay in step. A Sundry line of 3 at
// 15.00 counts as 45.00, a kind not named here as zero.
text::Currency SaleTempLine::countedAmount() const
{
    if (FuelSale || isWeighed())
        return TotalCurr;
    if (SaleType == "Sundry" || SaleType == "Combo")
        return TotalCurr * Quantity;
    return {};
}

SaleTempLine readSaleTempLine(db::Table& saleTemp) { return lineOf(row::SaleTemp::read(saleTemp)); }

// Leaves the cursor at the end of the table; an empty table gives an empty list.
std::vector<SaleTempLine> readSaleTemp(db::Table& saleTemp)
{
    std::vector<SaleTempLine> lines;
    for (saleTemp.first(); !saleTemp.eof(); saleTemp.next())
        lines.push_back(readSaleTempLine(saleTemp));
    return lines;
}

}  // namespace qem::till::core::sale
