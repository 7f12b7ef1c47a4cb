#include "till/setup/stocksearch.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/settings/lockcleanup.h"

namespace qem::till::setup {

std::vector<tablemodel::GridColumn> stockSearchColumns()
{
    namespace f = field::Stock;
    using tablemodel::CellFormat;
    return {{f::Plunumber, "Plunumber", 0, CellFormat::Number},
            {f::Description, "Description"},
            {f::SellingPrice, "SellingPrice", 0, CellFormat::Amount}};
}

void listStock(const core::settings::TillSettings& settings, tablemodel::TableModel& rows)
{
    db::Table stock("PermData", core::settings::stockTableName(settings.StockTableSuffix));
    stock.setAfterClose([&settings] { DeletePermDataLocks(settings); });
    stock.setIndexName("Desc");
    stock.open();
    rows.load(stock);
    stock.close();
}

}  // namespace qem::till::setup
