/*
 * Sends a stored receipt file to a printer as one job and records the outcome. ReprintReceipt adds
 * a message to TryReprintReceipt, which turns exceptions into false around print, where the work
 * is done. A job left open would spoil the next one, so dropUnfinishedJob runs before a job, after
 * it and when an exception cuts it short.
 */
#include "till/core/receipt/receiptprinter.h"

#include "till/core/receipt/receiptfile.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>
#include <string>

namespace qem::till::core::receipt {

ReceiptPrinter::ReceiptPrinter(printer::TRAWPrinter& RPrn, devices::DrawerAndCutter& drawerAndCutter,
                               const ReprintMarks& marks, ui::Prompter& prompter)
    : printer_(RPrn), drawerAndCutter_(drawerAndCutter), marks_(marks), prompter_(prompter)
{
}

bool ReceiptPrinter::ReprintReceipt(std::string_view invoice)
{
    const bool printed = TryReprintReceipt(invoice);
    if (!printed) prompter_.information(PrintFailedMessage);
    return printed;
}

bool ReceiptPrinter::TryReprintReceipt(std::string_view invoice)
{
    bool printed = false;
    try {
        printed = print(invoice);
    } catch (const std::exception&) {
        // An exception skips print's own cleanup, so a job still open is aborted here.
        dropUnfinishedJob();
    }
    // Cleared on failure too, or the next ordinary receipt would go to the drop printer.
    AccountReceipt = false;
    return printed;
}

void ReceiptPrinter::dropUnfinishedJob()
{
    if (printer_.jobState() != printer::TRAWPrinter::JobState::Closed) printer_.Abort();
}

bool ReceiptPrinter::print(std::string_view invoice)
{
    namespace k = qem::settings::qempos::Printers;
    const qem::settings::QemPosIniFile settings = tillSettingsFile();
    // A setting of 0 or less still gives one feed.
    const int lineFeeds = std::max(1, settings.read(k::Line1));
    printer_.PrinterName = settings.read(AccountReceipt ? k::Drop : k::Receipt);

    const std::optional<ReceiptLines> lines = readReceiptFile(invoice);
    if (!lines) return false;

    // A job an earlier print could not end would swallow this one.
    dropUnfinishedJob();
    printer_.DocumentTitle = "Rec " + std::string(invoice);
    bool complete = printer_.BeginDoc();
    if (complete) {
        complete = printer_.WriteLn(marks_.printedBefore(invoice) ? ReprintMarker : " ");
        for (auto line = lines->begin(); complete && line != lines->end(); ++line) complete = printer_.WriteLn(*line);
    }
    for (int feed = 0; feed < lineFeeds; ++feed) printer_.NewLine();
    // EndDoc stands first so that a job with a failed write is still ended; the other order would
    // skip the call once complete is false.
    complete = printer_.EndDoc() && complete;
    dropUnfinishedJob();
    drawerAndCutter_.SendPrinterCodes(1, qem::settings::qempos::Printers::Receipt);

    // Only a receipt that reached the printer counts as printed, so a failed first print is not
    // headed as a reprint next time.
    if (complete) marks_.markPrinted(invoice);
    return complete;
}

}  // namespace qem::till::core::receipt
