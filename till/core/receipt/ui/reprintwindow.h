#pragma once
// TfrmReprint: the list of the shift's receipts. The re-print key opens it to print a receipt
// again, the void key to void one; OK acts on the selected row and closes, Cancel only closes.

#include "common/tablemodel/ui/picklist.h"
#include "platform/ui/prompter.h"
#include "till/core/receipt/receiptprinter.h"
#include "till/core/receipt/reprintlist.h"

#include <functional>
#include <string>

namespace qem::till::core::receipt {

class TfrmReprint final : public tablemodel::PickList {
    Q_OBJECT

public:
    using VoidSale = std::function<void(const std::string& invoice)>;

    // The printer and prompter must outlive the window; `voidSale` voids a receipt.
    TfrmReprint(ReceiptPrinter& printer, VoidSale voidSale, ui::Prompter& prompter, QWidget* parent = nullptr);

    ReprintListCaller AttendantSearchCaller = ReprintListCaller::Reprint;

    // Sets the caption and the caller as the re-print and void keys do, and shows the list modally.
    int showModalFor(ReprintListCaller caller);

private:
    void actOnChoice();

    ReceiptPrinter& printer_;
    VoidSale voidSale_;
};

}  // namespace qem::till::core::receipt
