/*
 * Supplies the columns of the stock search and fills its rows from a stock table.
 */
#include "domain/stock/stocksearch.h"

#include "tables/fieldnames.h"

namespace qem::domain::stock {

std::vector<tablemodel::GridColumn> stockSearchColumns()
{
    namespace f = field::Stock;
    using tablemodel::CellFormat;
    // Description must stay second, because StockDescriptionColumn is 1.
    return {{f::Plunumber, "Plunumber", 0, CellFormat::Number},
            {f::Description, "Description"},
            {f::SellingPrice, "SellingPrice", 0, CellFormat::Amount}};
}

void listStockItems(db::Table& stock, std::string_view index, tablemodel::TableModel& rows)
{
    // Chosen before opening, so that load meets the rows in this order.
    stock.setIndexName(index);
    stock.open();
    rows.load(stock);
    stock.close();
}

}  // namespace qem::domain::stock
