/*
 * Fills the item search's grid from a stock table, reads a number back from a grid row, and moves
 * an open stock table by description.
 */
#include "backoffice/stock/itemsearch.h"

#include "domain/stock/stocksearch.h"
#include "tables/fieldnames.h"

namespace qem::backoffice::stock {

namespace st = field::Stock;

void listStockItems(const StockSearchScope& scope, StockOrder order, tablemodel::TableModel& rows)
{
    db::Table stock("PermData", scope.stockTable);
    // The filter holds a reference to the scope, which outlives the local table. For "All" no
    // filter is set.
    if (scope.group != kAllGroups)
        stock.setFilter([&scope](db::Dataset& row) { return row.fieldByName(st::Group).asString() == scope.group; });
    domain::stock::listStockItems(stock, order == StockOrder::Alphabetical ? domain::stock::kDescriptionIndex : "",
                                  rows);
}

double itemNumberAt(const tablemodel::TableModel& rows, int row)
{
    return rows.value(row, st::Plunumber).asFloat();
}

void moveToNearestDescription(db::Table& stock, const std::string& text)
{
    // The index comes first because the nearest search matches its key against the current one.
    stock.setIndexName(domain::stock::kDescriptionIndex);
    stock.findNearest({db::Value(text)});
}

}  // namespace qem::backoffice::stock
