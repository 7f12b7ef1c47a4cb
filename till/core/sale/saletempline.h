#pragma once
// One line of the open sale (`SaleTemp`) as the calculation, the removal and the completion read it.

#include "platform/db/table.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::core::sale {

struct SaleTempLine {
    int Number = 0;
    std::optional<db::Date> DATE;
    std::optional<db::TimeOfDay> TIME;
    std::optional<db::TimeOfDay> PumpTime;
    std::string Pump;  // as text: empty for a shop line
    std::string Hose;
    double PluCode = 0;
    std::string Description;
    double Quantity = 0;
    text::Currency UnitCost;
    text::Currency TotalCurr;
    text::Currency VAT;
    text::Currency PPL;
    text::Currency PurcCost;
    text::Currency LineVAT;
    text::Currency LineTotal;
    bool FuelSale = false;  // the text "True"
    std::string SaleType;
    std::string Standalone;
    std::string Attendant;
    bool Debtor = false;
    std::string AccNum;
    std::string AccName;
    std::string RegNum;
    std::string FleetNum;
    std::string OrderNum;
    std::string OdoNum;
    std::string DriverName;
    std::string DriverNum;
    double MecOpen = 0;
    double MecClose = 0;
    double ElecOpen = 0;
    double ElecClose = 0;

    bool isWeighed() const { return SaleType == "Weight"; }
    // The line's amount as the sale total counts it.
    text::Currency countedAmount() const;
};

// A line's pump or hose number from its text and back; none for a shop line's "".
std::optional<std::int32_t> pumpNumber(const std::string& text);
std::string pumpText(const std::optional<std::int32_t>& number);

// The current row of an open SaleTemp cursor.
SaleTempLine readSaleTempLine(db::Table& saleTemp);
// Every line in primary-index order.
std::vector<SaleTempLine> readSaleTemp(db::Table& saleTemp);

}  // namespace qem::till::core::sale
