/*
 * Fills a pick list from the shift's receipts each time it is shown and passes the chosen invoice
 * to the printer or the void callback. The caller set before showing decides which of the two OK
 * runs.
 */
#include "till/core/receipt/ui/reprintwindow.h"

#include "tables/fieldnames.h"

#include <exception>

namespace qem::till::core::receipt {

TfrmReprint::TfrmReprint(ReceiptPrinter& printer, VoidSale voidSale, ui::Prompter& prompter, QWidget* parent)
    : PickList({}, reprintColumns(),
               // Read afresh at every showing: the shift goes on while the list is closed.
               [&prompter](tablemodel::TableModel& rows) {
                   try {
                       listReprints(rows);
                   } catch (const std::exception& error) {
                       // Drops rows read before the failure, so no half-filled list can be chosen
                       // from.
                       rows.clear();
                       prompter.error(std::string("The shift's receipts cannot be read: ") + error.what());
                   }
               },
               parent),
      printer_(printer), voidSale_(std::move(voidSale))
{
    addButton(QDialogButtonBox::Ok, QStringLiteral("btnOk"), QStringLiteral("OK"));
    addButton(QDialogButtonBox::Cancel, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    startOnLastRow();
    fitToContents();
    // QDialog emits accepted after it has hidden itself, so printing or voiding runs with the list
    // already closed.
    connect(this, &QDialog::accepted, this, &TfrmReprint::actOnChoice);
}

int TfrmReprint::showModalFor(ReprintListCaller caller)
{
    AttendantSearchCaller = caller;
    setWindowTitle(caller == ReprintListCaller::Reprint ? "Re-Print Receipt" : "Void Receipt");
    return exec();
}

void TfrmReprint::actOnChoice()
{
    // OK on an empty list has no row and does nothing.
    if (!chosenRow())
        return;
    const std::string invoice = rows().value(*chosenRow(), field::RepRec::Invoice).asString();
    if (AttendantSearchCaller == ReprintListCaller::Reprint)
        printer_.ReprintReceipt(invoice);
    else
        voidSale_(invoice);
}

}  // namespace qem::till::core::receipt
