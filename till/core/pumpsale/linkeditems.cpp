/*
 * Moves shop items between TempData Link and the sale. Ringing an item turns its Link row into a
 * sale line with the marker in DriverName; returning looks for that marker and writes the row
 * back. Both directions run in a transaction on TempData, so an item is not lost or doubled
 * halfway. The attendant's number is the key to the linked items, and it is found from the name
 * where a sale line or delivery gives just that.
 */
#include "till/core/pumpsale/linkeditems.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/core/sale/saletemptable.h"

#include <algorithm>

namespace qem::till::core::pumpsale {

namespace {

constexpr const char* kLinkTable = "Link";

// The table must stand on a row; the values are copied, so the item stays usable after the row is
// deleted or the table closed.
LinkedItem readLinkedItem(db::Table& link)
{
    namespace f = field::Link;
    return {static_cast<int>(link.fieldByName(f::Number).asInteger()), link.fieldByName(f::AttNumber).asFloat(),
            link.fieldByName(f::AttName).asString(), link.fieldByName(f::PluNumber).asFloat(),
            link.fieldByName(f::Description).asString()};
}

std::vector<LinkedItem> allLinkedItems()
{
    db::Table link("TempData", kLinkTable);
    link.open();
    std::vector<LinkedItem> items;
    for (link.first(); !link.eof(); link.next())
        items.push_back(readLinkedItem(link));
    link.close();
    return items;
}

// The line just rung for the item: the last one with its product number not yet marked.
void markLinkSale(double pluNumber)
{
    sale::SaleTempTable saleTemp;
    const auto lines = saleTemp.lines();
    // Searching from the end finds the newest line, and skipping marked ones keeps repeats apart:
    // with product 101 rung and marked earlier, a second 101 marks the new line. Without a match
    // nothing changes.
    const auto rung = std::ranges::find_if(lines.rbegin(), lines.rend(), [pluNumber](const sale::SaleTempLine& line) {
        return line.PluCode == pluNumber && line.DriverName != kLinkSaleMarker;
    });
    if (rung != lines.rend())
        saleTemp.change(rung->Number, {{field::SaleTemp::DriverName, kLinkSaleMarker}});
}

}  // namespace

double attendantNumberOf(std::string_view attendantName)
{
    db::Table attend("PermData", "Attend");
    attend.open();
    // findKey searches the index in use, so the name index has to be set before looking for a
    // name.
    attend.setIndexName("AttName");
    const double number =
        attend.findKey({attendantName}) ? attend.fieldByName(field::Attend::AttendantNo).asFloat() : 1;
    attend.close();
    return number;
}

std::optional<double> attendantWithLinkedItems(std::string_view attendantName)
{
    // An unknown name comes back as number 1, so the answer is then about the items of that
    // number.
    const double number = attendantNumberOf(attendantName);
    if (linkedItemsOf(number).empty())
        return std::nullopt;
    return number;
}

std::vector<LinkedItem> linkedItemsOf(double attNumber)
{
    auto items = allLinkedItems();
    std::erase_if(items, [attNumber](const LinkedItem& item) { return item.AttNumber != attNumber; });
    return items;
}

LinkRingResult ringLinkedItem(sale::OpenSale& sale, int linkNumber)
{
    LinkRingResult result;
    std::optional<LinkedItem> item;
    {
        // Read and closed before the transaction starts. The copy supplies the product number for
        // ringing and the attendant's number for the last check, when the row may be gone.
        db::Table link("TempData", kLinkTable);
        link.open();
        if (link.findKey({linkNumber}))
            item = readLinkedItem(link);
        link.close();
    }
    if (!item) {
        // Without the row the attendant isn't known either, so the default of true is replaced and
        // the caller gets an entry that rang nothing.
        result.anyLeft = false;
        return result;
    }
    try {
        // Nothing in here may ask the cashier: a window's event loop would run other work (a
        // forecourt poll) inside this transaction.
        db::Transaction work({db::Database::fromAlias("TempData")});
        result.entry = sale.ringShopCode(text::floatToStr(item->PluNumber));
        // Any other outcome, such as a code no longer on the stock file, leaves the Link row where
        // it is.
        if (result.entry.outcome == sale::EntryOutcome::ShopLines) {
            db::Table link("TempData", kLinkTable);
            link.open();
            if (link.findKey({linkNumber}))
                link.deleteRecord();
            link.close();
            // Must follow ringShopCode, which adds the line to be marked. Without the marker the
            // item would not go back to the attendant when the line leaves the sale.
            markLinkSale(item->PluNumber);
        }
        work.commit();
    } catch (const std::exception&) {
        // Neither the line nor the Link row changed; the sale shows what its table holds.
        result.entry.outcome = sale::EntryOutcome::Nothing;
        sale.CalCulateSales();
    }
    // Read after the transaction has ended, so a row just removed no longer counts: ringing the
    // attendant's last item gives false, a failed ringing gives true.
    result.anyLeft = !linkedItemsOf(item->AttNumber).empty();
    return result;
}

void returnLinkedItems(const std::vector<sale::SaleTempLine>& lines)
{
    namespace f = field::Link;
    // One transaction for the whole list: either each marked line gets its Link row back or none
    // does.
    db::Transaction work({db::Database::fromAlias("TempData")});
    db::Table link("TempData", kLinkTable);
    link.open();
    for (const auto& line : lines) {
        if (line.DriverName != kLinkSaleMarker)
            continue;
        link.append();
        link.fieldByName(f::AttName).setValue(line.Attendant);
        // The number is looked up again by the name on the line, with 1 for a name not on file.
        link.fieldByName(f::AttNumber).setAsFloat(attendantNumberOf(line.Attendant));
        link.fieldByName(f::PluNumber).setAsFloat(line.PluCode);
        link.fieldByName(f::Description).setValue(line.Description);
        link.post();
    }
    link.close();
    work.commit();
}

void ReturnLinkedLine(int recordNumber)
{
    std::vector<sale::SaleTempLine> lines;
    // A line that has already left the sale gives an empty list, and nothing is written.
    if (auto line = sale::SaleTempTable().line(recordNumber))
        lines.push_back(std::move(*line));
    returnLinkedItems(lines);
}

void ReturnLinkedLines() { returnLinkedItems(sale::SaleTempTable().lines()); }

}  // namespace qem::till::core::pumpsale
