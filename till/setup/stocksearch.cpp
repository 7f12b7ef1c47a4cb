/*
 * Fills the caller's row model from the till's own stock table, walked through its description
 * index, with the lock cleanup hung on the table's closing.
 */
#include "till/setup/stocksearch.h"

#include "domain/stock/stocksearch.h"
#include "platform/db/table.h"
#include "till/core/settings/lockcleanup.h"

namespace qem::till::setup {

void listStock(const core::settings::TillSettings& settings, tablemodel::TableModel& rows)
{
    db::Table stock("PermData", core::settings::stockTableName(settings.StockTableSuffix));
    stock.setAfterClose([&settings] { DeletePermDataLocks(settings); });
    domain::stock::listStockItems(stock, domain::stock::kDescriptionIndex, rows);
}

}  // namespace qem::till::setup
