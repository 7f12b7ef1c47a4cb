/*
 * Turns a database row, and for weighed goods also the bar code, into the field values of one or
 * more SaleTemp lines. It writes nothing itself; the caller gets ShopLine objects holding the
 * values together with the description and the amount. A weighed item passes from weighedPrice
 * through weighItem to weighedItemLine, while stock items and pack items copy their prices from
 * the row. The SaleType text set here tells later code how to count the line.
 */
#include "till/core/sale/shoplines.h"

#include "platform/db/moneyfield.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/core/sale/packitemfields.h"

#include <cmath>
#include <stdexcept>

namespace qem::till::core::sale {

namespace {

namespace st = field::SaleTemp;

// Gives an empty view when the start lies beyond the text, where substr would throw
// std::out_of_range. A short bar code therefore fails later, in the number conversion of
// weighedPrice.
std::string_view slice(std::string_view text, std::size_t from, std::size_t count)
{
    return from >= text.size() ? std::string_view{} : text.substr(from, count);
}

text::Currency rounded(const db::Field& field) { return roundToCurrencyDecimals(db::moneyOf(field)); }

}  // namespace

text::Currency weighedPrice(std::string_view barCode)
{
    // The separator is taken from the current regional settings because strToCurr reads the text
    // by those same settings. Bar code 1234569012347 gives "012" and "34", hence 12.34.
    const std::string text = std::string(slice(barCode, 7, 3)) + text::RegionalSettings::current().decimalSeparator +
                             std::string(slice(barCode, 10, 2));
    return text::strToCurr(text);
}

WeighedAmounts weighItem(text::Currency price, double vatRate, text::Currency costPrice, double markup)
{
    WeighedAmounts amounts;
    amounts.totalCurr = roundToCurrencyDecimals(price);
    // The price includes VAT, so it is divided by the rate: 12.34 x 100 / 115 gives 10.7304. The
    // VAT is then the remainder, 1.6096, so that the two parts add up to the line's total exactly.
    const text::Currency excluding = price * 100.0 / (100.0 + vatRate);
    amounts.unitCost = excluding;
    amounts.vat = amounts.totalCurr - excluding;
    try {
        const text::Currency gramCost = costPrice / 1000.0;
        // The selling price of a gram is its cost raised by the markup. A cost of 80.00 a kilogram
        // is 0.08 a gram, and 25 percent markup makes it 0.10.
        const text::Currency gramPrice = gramCost * (markup + 100.0) / 100.0;
        // With a cost price of zero the gram price is zero and this division throws. That happens
        // before either optional is set, so both stay empty.
        const text::Currency grams = excluding / gramPrice;
        // Rounds to whole grams and expresses them in kilograms: 107.304 grams become 0.107. The
        // purchase cost below uses the unrounded grams, 107.304 x 0.08 = 8.5843.
        amounts.kilograms = std::round(grams.toDouble() / 1000.0 * 1000.0) / 1000.0;
        amounts.purcCost = grams * gramCost;
    } catch (const std::exception&) {
        // No cost price to weigh by: the line still sells at its bar-code price.
    }
    return amounts;
}

ShopLine stockItemLine(db::Dataset& stock)
{
    namespace f = field::Stock;
    ShopLine line;
    line.description = stock.fieldByName(f::Description).asString();
    line.totalCurr = rounded(stock.fieldByName(f::SellingPrice));
    const text::Currency vat = rounded(stock.fieldByName(f::Vat));
    // The line stands for one unit, so the line totals equal the unit amounts. DriverNum receives
    // the stock on hand as text and Standalone the item's group.
    line.values = {
        {st::Quantity, 1.0},
        {st::PluCode, stock.fieldByName(f::Plunumber).asFloat()},
        {st::Description, line.description},
        {st::DriverNum, stock.fieldByName(f::Quantity).asString()},
        {st::PurcCost, stock.fieldByName(f::CostPrice).value()},
        {st::UnitCost, db::moneyValue(rounded(stock.fieldByName(f::UnitPrice)))},
        {st::VAT, db::moneyValue(vat)},
        {st::TotalCurr, db::moneyValue(line.totalCurr)},
        {st::LineVAT, db::moneyValue(vat)},
        {st::LineTotal, db::moneyValue(line.totalCurr)},
        {st::SaleType, "Sundry"},
        {st::Standalone, stock.fieldByName(f::Group).asString()},
    };
    return line;
}

ShopLine weighedItemLine(std::string_view barCode, std::string_view itemCode, db::Dataset& stock)
{
    namespace f = field::Stock;
    const WeighedAmounts amounts =
        weighItem(weighedPrice(barCode), stock.fieldByName(f::VATRate).asFloat(),
                  db::moneyOf(stock.fieldByName(f::CostPrice)), stock.fieldByName(f::Markup).asFloat());
    ShopLine line;
    line.description = stock.fieldByName(f::Description).asString();
    line.totalCurr = amounts.totalCurr;
    line.values = {
        {st::PluCode, std::string(itemCode)},
        {st::Description, line.description},
        {st::TotalCurr, db::moneyValue(amounts.totalCurr)},
        {st::UnitCost, db::moneyValue(amounts.unitCost)},
        {st::VAT, db::moneyValue(amounts.vat)},
        {st::SaleType, "Weight"},
        {st::Standalone, stock.fieldByName(f::Group).asString()},
    };
    // Kilograms and purchase cost are set together in weighItem, so one check covers both. Without
    // them the line gets no Quantity, PurcCost or LineTotal value. PurcCost is the cost of the
    // whole weight here, not of one unit.
    if (amounts.kilograms) {
        line.values.emplace_back(st::Quantity, *amounts.kilograms);
        line.values.emplace_back(st::PurcCost, db::moneyValue(*amounts.purcCost));
        line.values.emplace_back(st::LineTotal, db::moneyValue(amounts.totalCurr));
    }
    return line;
}

ShopLine packHeaderLine(std::string_view packCode, db::Dataset& pack)
{
    ShopLine line;
    line.description = pack.fieldByName(field::StockCom::Description).asString();
    // The header carries no amounts, because the items from packItemLines carry the prices. Adding
    // one here would count the pack twice.
    line.values = {{st::Quantity, 1.0}, {st::PluCode, std::string(packCode)}, {st::Description, line.description},
                   {st::SaleType, "Combo"}};
    return line;
}

std::vector<ShopLine> packItemLines(db::Dataset& pack)
{
    std::vector<ShopLine> lines;
    for (const PackItemFields& item : packItemFields) {
        // A PLU of zero marks an unused slot of the pack and yields no line, so the result can be
        // shorter than packItemFields, or empty.
        if (pack.fieldByName(item.plu).asFloat() == 0)
            continue;
        ShopLine line;
        const double quantity = pack.fieldByName(item.quantity).asFloat();
        const text::Currency vat = rounded(pack.fieldByName(item.vat));
        line.description = pack.fieldByName(item.description).asString();
        line.totalCurr = rounded(pack.fieldByName(item.sellingPrice));
        // TotalCurr is the price of one unit and LineTotal that price times the quantity, so 2
        // units at 5.00 give 5.00 and 10.00.
        line.values = {
            {st::Quantity, quantity},
            {st::PluCode, pack.fieldByName(item.plu).asFloat()},
            {st::Description, line.description},
            {st::PurcCost, pack.fieldByName(item.costPrice).value()},
            {st::UnitCost, db::moneyValue(rounded(pack.fieldByName(item.unitPrice)))},
            {st::VAT, db::moneyValue(vat)},
            {st::TotalCurr, db::moneyValue(line.totalCurr)},
            {st::LineVAT, db::moneyValue(vat)},
            {st::LineTotal, db::moneyValue(line.totalCurr * quantity)},
            {st::SaleType, "Sundry"},
            {st::Standalone, pack.fieldByName(item.group).asString()},
        };
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace qem::till::core::sale
