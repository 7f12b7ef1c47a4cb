#include "till/core/autosale/autosalelist.h"

#include "platform/db/table.h"

namespace qem::till {

std::vector<AutoSaleRow> readAutoSales()
{
    std::vector<AutoSaleRow> rows;
    db::Table sales("TempData", "Autosale");
    sales.open();
    for (sales.first(); !sales.eof(); sales.next()) {
        AutoSaleRow row;
        for (std::size_t column = 0; column < AutoSaleColumns.size(); ++column)
            row[column] = sales.fieldByName(AutoSaleColumns[column].field).asString();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qem::till
