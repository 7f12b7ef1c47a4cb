/*
 * Creates the RepRec table that the grid tests read and fills it through a table cursor of its
 * own, one posted record per receipt.
 */
#include "common/tablemodel/tests/receiptrows.h"

#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/fieldnames.h"

namespace qem::tablemodel::testing {

namespace f = field::RepRec;

ReceiptStation::ReceiptStation()
{
    // The folder comes first, since the table is created inside it.
    tables::createFolder(tables::Folder::TempData);
    tables::createTable(tables::Folder::TempData, "RepRec");
}

void ReceiptStation::addReceipts(const std::vector<Receipt>& receipts)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    for (const Receipt& receipt : receipts) {
        repRec.append();
        repRec.fieldByName(f::Invoice).setAsString(receipt.invoice);
        repRec.fieldByName(f::Attendant).setAsString(receipt.attendant);
        // The total goes in as typed, so 224.9 is stored as 2249000 money units.
        repRec.fieldByName(f::Total).setAsString(receipt.total);
        repRec.post();
    }
}

std::vector<GridColumn> ReceiptStation::receiptColumns()
{
    // Attendant leaves out width, format and alignment, so it takes GridColumn's defaults: width
    // 0, text, left-aligned.
    return {{f::Invoice, "Invoice", 60},
            {f::Attendant, "Attendant"},
            {f::Total, "Total", 0, CellFormat::Currency, Qt::AlignRight | Qt::AlignVCenter}};
}

}  // namespace qem::tablemodel::testing
