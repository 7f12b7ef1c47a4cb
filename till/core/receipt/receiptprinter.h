#pragma once
// Printing a receipt file on the receipt printer (or the drop printer for an account receipt),
// headed by a line of one blank the first time and by the reprint marker every later time,
// followed by the configured line feeds and the receipt printer's cut code.
//
// A print that does not reach the spooler whole (no printer, a refused job or write, no receipt
// file) is reported to the cashier; the receipt file and its record stay as they were, so the
// receipt can be printed again.

#include "common/printer/rawprinter.h"
#include "platform/ui/prompter.h"
#include "till/core/receipt/reprintmarks.h"
#include "till/devices/drawerandcutter.h"

#include <string_view>

namespace qem::till::core::receipt {

class ReceiptPrinter {
public:
    static constexpr const char* ReprintMarker = "--------***REPRINT RECEIPT***--------";
    static constexpr const char* PrintFailedMessage = "Printer Not Set up or Receipt not on file.";

    // All must outlive this object. RPrn is the main screen's slip printer.
    ReceiptPrinter(printer::TRAWPrinter& RPrn, devices::DrawerAndCutter& drawerAndCutter, const ReprintMarks& marks,
                   ui::Prompter& prompter);

    // Set by the account ring-off before a copy meant for the drop printer; every print clears it.
    bool AccountReceipt = false;

    // True when the whole receipt went to the spooler; otherwise the cashier has been told.
    bool ReprintReceipt(std::string_view invoice);
    // The same without telling anyone of a failure.
    bool TryReprintReceipt(std::string_view invoice);

private:
    bool print(std::string_view invoice);
    void dropUnfinishedJob();

    printer::TRAWPrinter& printer_;
    devices::DrawerAndCutter& drawerAndCutter_;
    const ReprintMarks& marks_;
    ui::Prompter& prompter_;
};

}  // namespace qem::till::core::receipt
