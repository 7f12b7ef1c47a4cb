/*
 * Describes the columns of the reprint list, which refer to RepRec's fields by name, and loads the
 * rows from that table.
 */
#include "till/core/receipt/reprintlist.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::till::core::receipt {

std::vector<tablemodel::GridColumn> reprintColumns()
{
    namespace f = field::RepRec;
    using tablemodel::CellFormat;
    // Right alignment lines up the decimals of the two money columns.
    constexpr Qt::Alignment money = Qt::AlignRight | Qt::AlignVCenter;
    return {{f::Invoice, "Invoice"},
            {f::Time, "Time"},
            {f::Pump, "P"},
            {f::Attendant, "Attendant"},
            {f::Total, "Total", 0, CellFormat::Currency, money},
            {f::Tendered, "Tendered", 0, CellFormat::Currency, money},
            {f::PayType, "PayType"}};
}

void listReprints(tablemodel::TableModel& rows)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    // The table must still be open here.
    rows.load(repRec);
    repRec.close();
}

}  // namespace qem::till::core::receipt
