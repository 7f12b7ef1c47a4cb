#include "till/core/sale/shoplines.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "till/core/sale/moneyfield.h"

#include <cmath>
#include <stdexcept>

namespace qem::till {

namespace {

std::string_view slice(std::string_view text, std::size_t from, std::size_t count)
{
    return from >= text.size() ? std::string_view{} : text.substr(from, count);
}

Currency rounded(const db::Field& field) { return roundToCurrencyDecimals(moneyOf(field)); }

}  // namespace

Currency weighedPrice(std::string_view barCode)
{
    const std::string text = std::string(slice(barCode, 7, 3)) + RegionalSettings::current().decimalSeparator +
                             std::string(slice(barCode, 10, 2));
    return strToCurr(text);
}

WeighedAmounts weighItem(Currency price, double vatRate, Currency costPrice, double markup)
{
    WeighedAmounts amounts;
    amounts.totalCurr = roundToCurrencyDecimals(price);
    const Currency excluding = price * 100.0 / (100.0 + vatRate);
    amounts.unitCost = excluding;
    amounts.vat = amounts.totalCurr - excluding;
    try {
        const Currency gramCost = costPrice / 1000.0;
        const Currency gramPrice = gramCost * (markup + 100.0) / 100.0;
        const Currency grams = excluding / gramPrice;
        amounts.kilograms = std::round(grams.toDouble() / 1000.0 * 1000.0) / 1000.0;
        amounts.purcCost = grams * gramCost;
    } catch (const std::exception&) {
        // No cost price to weigh by: the line still sells at its bar-code price.
    }
    return amounts;
}

ShopLine stockItemLine(db::Dataset& stock)
{
    ShopLine line;
    line.description = stock.fieldByName("Description").asString();
    line.totalCurr = rounded(stock.fieldByName("SellingPrice"));
    const Currency vat = rounded(stock.fieldByName("VAT"));
    line.values = {
        {"Quantity", 1.0},
        {"PluCode", stock.fieldByName("PluNumber").asFloat()},
        {"Description", line.description},
        {"DriverNum", stock.fieldByName("Quantity").asString()},
        {"PurcCost", stock.fieldByName("CostPrice").value()},
        {"UnitCost", moneyValue(rounded(stock.fieldByName("UnitPrice")))},
        {"VAT", moneyValue(vat)},
        {"TotalCurr", moneyValue(line.totalCurr)},
        {"LineVAT", moneyValue(vat)},
        {"LineTotal", moneyValue(line.totalCurr)},
        {"SaleType", "Sundry"},
        {"Standalone", stock.fieldByName("Group").asString()},
    };
    return line;
}

ShopLine weighedItemLine(std::string_view barCode, std::string_view itemCode, db::Dataset& stock)
{
    const WeighedAmounts amounts =
        weighItem(weighedPrice(barCode), stock.fieldByName("VATRate").asFloat(),
                  moneyOf(stock.fieldByName("CostPrice")), stock.fieldByName("Markup").asFloat());
    ShopLine line;
    line.description = stock.fieldByName("Description").asString();
    line.totalCurr = amounts.totalCurr;
    line.values = {
        {"PluCode", std::string(itemCode)},
        {"Description", line.description},
        {"TotalCurr", moneyValue(amounts.totalCurr)},
        {"UnitCost", moneyValue(amounts.unitCost)},
        {"VAT", moneyValue(amounts.vat)},
        {"SaleType", "Weight"},
        {"Standalone", stock.fieldByName("Group").asString()},
    };
    if (amounts.kilograms) {
        line.values.emplace_back("Quantity", *amounts.kilograms);
        line.values.emplace_back("PurcCost", moneyValue(*amounts.purcCost));
        line.values.emplace_back("LineTotal", moneyValue(amounts.totalCurr));
    }
    return line;
}

ShopLine packHeaderLine(std::string_view packCode, db::Dataset& pack)
{
    ShopLine line;
    line.description = pack.fieldByName("Description").asString();
    line.values = {{"Quantity", 1.0}, {"PluCode", std::string(packCode)}, {"Description", line.description},
                   {"SaleType", "Combo"}};
    return line;
}

std::vector<ShopLine> packItemLines(db::Dataset& pack)
{
    constexpr int kPackItems = 10;
    std::vector<ShopLine> lines;
    for (int item = 1; item <= kPackItems; ++item) {
        const std::string k = std::to_string(item);
        auto field = [&](const char* name) { return pack.fieldByName(k + name); };
        if (field("PluNumber").asFloat() == 0)
            continue;
        ShopLine line;
        const double quantity = field("Quantity").asFloat();
        const Currency vat = rounded(field("VAT"));
        line.description = field("Description").asString();
        line.totalCurr = rounded(field("SellingPrice"));
        line.values = {
            {"Quantity", quantity},
            {"PluCode", field("PluNumber").asFloat()},
            {"Description", line.description},
            {"PurcCost", field("CostPrice").value()},
            {"UnitCost", moneyValue(rounded(field("UnitPrice")))},
            {"VAT", moneyValue(vat)},
            {"TotalCurr", moneyValue(line.totalCurr)},
            {"LineVAT", moneyValue(vat)},
            {"LineTotal", moneyValue(line.totalCurr * quantity)},
            {"SaleType", "Sundry"},
            {"Standalone", field("Group").asString()},
        };
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace qem::till
