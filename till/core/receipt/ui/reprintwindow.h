#pragma once
// TfrmReprint: the list of the shift's receipts. The re-print key opens it to print a receipt
// again, the void key to void one; OK acts on the selected row and closes, Cancel only closes.

#include "platform/ui/prompter.h"
#include "till/core/receipt/receiptprinter.h"
#include "till/core/receipt/reprintlist.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTableWidget;

namespace qem {

class TfrmReprint : public QDialog {
    Q_OBJECT

public:
    using VoidSale = std::function<void(const std::string& invoice)>;

    // The printer and prompter must outlive the window; `voidSale` voids a receipt.
    TfrmReprint(ReceiptPrinter& printer, VoidSale voidSale, ui::Prompter& prompter, QWidget* parent = nullptr);

    ReprintListCaller AttendantSearchCaller = ReprintListCaller::Reprint;

    // Sets the caption and the caller as the re-print and void keys do, and shows the list modally.
    int showModalFor(ReprintListCaller caller);

    QTableWidget* grid() const { return grid_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fillGrid();
    std::optional<std::string> selectedInvoice() const;
    void actOn(const std::string& invoice);

    ReceiptPrinter& printer_;
    VoidSale voidSale_;
    ui::Prompter& prompter_;
    QTableWidget* grid_;
    std::vector<ReprintListRow> rows_;
};

}  // namespace qem
