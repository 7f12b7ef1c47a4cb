/*
 * Describes the auto-sale grid's columns and fills its rows from the Autosale table in TempData.
 */
#include "till/core/autosale/autosalelist.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::till::core::autosale {

std::vector<tablemodel::GridColumn> autoSaleColumns()
{
    namespace f = field::Autosale;
    using tablemodel::CellFormat;
    constexpr Qt::Alignment centred = Qt::AlignCenter;
    // Hose gives neither format nor alignment and so takes GridColumn's defaults; the other
    // columns are centred text.
    return {{f::Pump, "P", 26, CellFormat::Text, centred},
            {f::Hose, "H", 25},
            {f::TIME, "Time", 87, CellFormat::Text, centred},
            {f::FuelType, "FuelType", 87, CellFormat::Text, centred},
            {f::Attendant, "Attendant", 106, CellFormat::Text, centred},
            {f::Quantity, "Litres", 92, CellFormat::Text, centred},
            {f::TotalCurr, "Money", 104, CellFormat::Text, centred}};
}

void listAutoSales(tablemodel::TableModel& rows)
{
    // The table object lives for this call alone, and each call reads the table anew.
    db::Table sales("TempData", "Autosale");
    sales.open();
    rows.load(sales);
}

}  // namespace qem::till::core::autosale
