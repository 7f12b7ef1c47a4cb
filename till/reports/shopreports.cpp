/*
 * Lists stock, pay types, attendants and sales as lines of text, each report being a block of
 * headings followed by one scan over a table. The stock and attendant listings drop rows outside
 * the range while they scan. The two sales reports work in two stages: calls from reportworktables
 * first prepare work tables in TempData for the range of shifts, then the scan prints what those
 * tables hold and adds up the totals. The filling must therefore come before the scan.
 */
#include "till/reports/shopreports.h"

#include "platform/db/moneyfield.h"
#include "platform/text/characters.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "till/reports/reportcolumns.h"
#include "till/reports/reportworktables.h"

namespace qem::till::reports {
namespace {

namespace st = field::Stock;

// Counted in characters, not bytes, as maskedTag measures the tag with the text functions.
constexpr std::size_t ShownTagCharacters = 4;

// The stock items whose product number lies in the range, in product order.
void forEachItemInRange(const ReportRange& range, std::string_view stockTable,
                        const std::function<void(db::Table& item)>& visit)
{
    // The caller chooses the stock table, which must have the Stock fields read here and in the
    // visitors. Nothing is sorted here: the order is the one in which forEachRow walks the table.
    db::Table items("PermData", stockTable);
    domain::printing::forEachRow(items, [&](db::Table& item) {
        if (range.contains(item.fieldByName(st::Plunumber).asFloat()))
            visit(item);
    });
}

}  // namespace

// Prices go through moneyOf and money, while quantity, VAT rate and mark-up are read as plain
// numbers and printed whole.
domain::printing::ReportLines sundriesOnHand(const ReportRange& range, std::string_view stockTable)
{
    domain::printing::ReportLines lines{std::string(ReportGap), "SUNDRY ON-HAND LISTING", std::string(ReportRule),
                      "Description    Sel/P  Quant  VRate  MU %", std::string(ReportRule)};
    forEachItemInRange(range, stockTable, [&](db::Table& item) {
        lines.push_back(
            joinColumns({text::ReportPadRight(item.fieldByName(st::Description).asString(), 14),
                         text::ReportPadLeft(money(db::moneyOf(item.fieldByName(st::SellingPrice))), 6),
                         text::ReportPadLeft(whole(item.fieldByName(st::Quantity).asFloat()), 6),
                         text::ReportPadLeft(whole(item.fieldByName(st::VATRate).asFloat()), 5),
                         text::ReportPadLeft(whole(item.fieldByName(st::Markup).asFloat()), 5)}));
    });
    return lines;
}

// The range tests the same product number that is printed in the first column.
domain::printing::ReportLines sundryListing(const ReportRange& range, std::string_view stockTable)
{
    domain::printing::ReportLines lines{std::string(ReportGap), "SUNDRY LISTING", std::string(ReportRule),
                      "Plu Code      Description          Sel/P", std::string(ReportRule)};
    forEachItemInRange(range, stockTable, [&](db::Table& item) {
        // The description is cut to the 17 characters of its column, so a long one cannot push the
        // price out of line.
        lines.push_back(
            joinColumns({text::ReportPadRight(plain(item.fieldByName(st::Plunumber).asFloat()), 13),
                         text::ReportPadRight(cutTo(item.fieldByName(st::Description).asString(), 17), 17),
                         text::ReportPadLeft(money(db::moneyOf(item.fieldByName(st::SellingPrice))), 8)}));
    });
    return lines;
}

domain::printing::ReportLines payTypes()
{
    namespace pt = field::PayType;
    domain::printing::ReportLines lines{std::string(ReportGap), "PAYTYPE LISTING FOR CURRENT SHIFT",
                                        std::string(ReportRule), "Number PayType       Amount         Drop",
                                        std::string(ReportRule)};
    // TempData holds the open shift's tables, so no shift or range is asked for.
    db::Table payTypes("TempData", "PayType");
    domain::printing::forEachRow(payTypes, [&](db::Table& payType) {
        const std::string description = payType.fieldByName(pt::Description).asString();
        // Leaves out this row alone: the return ends the visitor for the row, and the scan goes on
        // with the next.
        if (description.empty())
            return;
        lines.push_back(
            joinColumns({text::ReportPadRight(whole(payType.fieldByName(pt::Number).asFloat()), 4),
                         text::ReportPadRight(description, 10),
                         text::ReportPadLeft(money(db::moneyOf(payType.fieldByName(pt::Amount))), 10),
                         text::ReportPadLeft(money(db::moneyOf(payType.fieldByName(pt::Drop))), 13)}));
    });
    return lines;
}

// "12345678" has 8 characters, so 4 are hidden and the result is "****5678". The result has as
// many characters as the tag, and the listing's column stays in line.
std::string maskedTag(std::string_view tag)
{
    const std::size_t characters = text::characterCount(tag);
    // A tag of four characters or fewer comes back as it is. This test also protects the
    // subtraction below, which is unsigned and would wrap round to a huge number of stars.
    if (characters <= ShownTagCharacters)
        return std::string(tag);
    const std::size_t hidden = characters - ShownTagCharacters;
    // The hidden part is counted in characters but cut off by its size in bytes. Cutting by the
    // character count would split a character that takes more than one byte.
    return std::string(hidden, '*').append(tag.substr(text::leadingCharacters(tag, hidden).size()));
}

domain::printing::ReportLines attendants(const ReportRange& range)
{
    namespace a = field::Attend;
    domain::printing::ReportLines lines{std::string(ReportGap), "ATTENDANT LISTING", std::string(ReportRule),
                      "Number Name            Curr     Tag     ", std::string(ReportRule)};
    db::Table staff("PermData", "Attend");
    domain::printing::forEachRow(staff, [&](db::Table& person) {
        const double number = person.fieldByName(a::AttendantNo).asFloat();
        const std::string name = person.fieldByName(a::AttendantName).asString();
        // Both tests apply: a number inside the range is not enough when the row has no name.
        if (!range.contains(number) || name.empty())
            return;
        // The tag goes through maskedTag before it is padded, so the full number does not reach
        // the report lines.
        lines.push_back(joinColumns({text::ReportPadRight(whole(number), 6), text::ReportPadRight(name, 14),
                                     text::ReportPadRight(fieldtext::fieldText(person.fieldByName(a::Status)), 5),
                                     text::ReportPadLeft(maskedTag(person.fieldByName(a::TagNumber).asString()), 8)}));
    });
    return lines;
}

domain::printing::ReportLines sundrySales(const ReportRange& range)
{
    namespace pt = field::PumpTemp;
    // Must run before PumpTemp is read below: the range is applied here, and the scan prints all
    // the rows it finds without a further test.
    BuildSundrySalesTable(range);
    domain::printing::ReportLines lines{std::string(ReportGap),
                      std::string(ReportGap),
                      std::string(ReportGap),
                      "SUNDRY DETAILS",
                      shiftRangeLine(range),
                      std::string(ReportRule),
                      "Code          Description    Quan Totals",
                      std::string(ReportRule)};
    text::Currency sum;
    db::Table products("TempData", "PumpTemp");
    domain::printing::forEachRow(products, [&](db::Table& product) {
        const text::Currency total = db::moneyOf(product.fieldByName(pt::Total));
        // In this work table the field `pump` carries the product code shown under "Code". It is
        // printed without decimals.
        lines.push_back(
            joinColumns({text::ReportPadRight(fixed(product.fieldByName(pt::pump).asFloat(), 13, 0), 14),
                         text::ReportPadRight(cutTo(product.fieldByName(pt::description).asString(), 12), 12),
                         text::ReportPadLeft(whole(product.fieldByName(pt::Quantity).asFloat()), 4),
                         text::ReportPadLeft(money(total), 7)}));
        // Sums the Currency values themselves, not the printed text, so the formatting of a line
        // has no effect on the total.
        sum += total;
    });
    lines.emplace_back(ReportRule);
    // 6 characters of label and 34 of padding make a line of 40, which puts the sum at the right
    // edge.
    lines.push_back("Total " + text::ReportPadLeft(money(sum), 34));
    return lines;
}

domain::printing::ReportLines attendantSales(const ReportRange& range, clock::LocalDateTime now)
{
    namespace at = field::AttTemp;
    // The order matters: the work table is created first, then the fuel sales and the shop sales
    // of the same range are added to it. Reading it earlier would miss one or both kinds of sale.
    CreateAttendantWorkTable();
    AddAttendantFuelSales(range);
    AddAttendantSundrySales(range);
    domain::printing::ReportLines lines{std::string(ReportGap),
                      std::string(ReportGap),
                      std::string(ReportGap),
                      "ATTENDANT DETAILS",
                      shiftRangeLine(range),
                      domain::printing::printedAtLine(now),
                      std::string(ReportRule),
                      "NAME          CAR-COUNT LITERS     RANDS",
                      "                SUNDRY  -  QTY     RANDS",
                      std::string(ReportRule)};
    // Four separate sums, because litres and shop quantities are different units and are closed on
    // lines of their own.
    double litres = 0;
    text::Currency fuel{};
    double quantity = 0;
    text::Currency shop{};
    db::Table sellers("TempData", "AttTemp");
    domain::printing::forEachRow(sellers, [&](db::Table& seller) {
        const double sellerLitres = seller.fieldByName(at::Liters).asFloat();
        const text::Currency sellerFuel = db::moneyOf(seller.fieldByName(at::FuelTotal));
        const double sellerQuantity = seller.fieldByName(at::SundryQty).asFloat();
        const text::Currency sellerShop = db::moneyOf(seller.fieldByName(at::SundryTotal));
        // The columns are 12, 4, 12 and 12 wide, 40 in all. A name longer than 12 characters is
        // cut so that the figures stay in place.
        lines.push_back(text::ReportPadRight(cutTo(seller.fieldByName(at::Attendant).asString(), 12), 12) +
                        text::ReportPadLeft(whole(seller.fieldByName(at::Car).asFloat()), 4) +
                        text::ReportPadLeft(fixed(sellerLitres, 10, 2), 12) +
                        text::ReportPadLeft(fixedMoney(sellerFuel, 2), 12));
        // The 16 blanks stand for the name and car count above (12 + 4), so the shop quantity
        // falls under the litres and the shop money under the fuel money.
        lines.push_back(std::string(16, ' ') + text::ReportPadLeft(fixed(sellerQuantity, 10, 2), 12) +
                        text::ReportPadLeft(fixedMoney(sellerShop, 2), 12));
        // A line with one blank sets the next attendant apart; it is added after the last one too.
        lines.emplace_back(" ");
        litres += sellerLitres;
        fuel += sellerFuel;
        quantity += sellerQuantity;
        shop += sellerShop;
    });
    // The closing money lines follow the regional setting, while the attendants' own lines keep
    // two decimals. With a setting of 0, the totals show no decimals and the lines above still do.
    const int currencyDecimals = text::RegionalSettings::current().currencyDecimals;
    lines.emplace_back(ReportRule);
    lines.push_back(" Fuel Liters  :" + text::ReportPadLeft(fixed(litres, 10, 2), 12));
    lines.push_back(" Fuel Total   :" + text::ReportPadLeft(fixedMoney(fuel, currencyDecimals), 12));
    lines.push_back(" Sundry Qty   :" + text::ReportPadLeft(fixed(quantity, 10, 2), 12));
    lines.push_back(" Sundry Total :" + text::ReportPadLeft(fixedMoney(shop, currencyDecimals), 12));
    // Joins the two money sums only: fuel of 100 and shop sales of 20 give 120. They are added as
    // Currency before the formatting.
    lines.push_back(" Attendant Sales Total :" + text::ReportPadLeft(fixedMoney(fuel + shop, currencyDecimals), 12));
    return lines;
}

}  // namespace qem::till::reports
