/*
 * Prints a list of lines as one document on the chosen printer and then sends the cutter its
 * codes. printJobFor takes the printer's name and feed count from the till settings, and print
 * reports whether the whole document went through.
 */
#include "till/core/printframe.h"

#include "till/core/tillsettingsfile.h"

#include <algorithm>

namespace qem {

PrintJob printJobFor(const PrinterSlot& printer, std::string title)
{
    const QemPosIniFile settings = tillSettingsFile();
    return {printer, settings.read(printer.printer), std::move(title),
            settings.read(printer.feeds, printer.defaultFeeds)};
}

PrintFrame::PrintFrame(TRAWPrinter& printer, DrawerAndCutter& cutter) : printer_(printer), cutter_(cutter) {}

bool PrintFrame::print(const PrintJob& job, const std::vector<std::string>& lines)
{
    // A job an earlier print could not end would swallow this one.
    if (printer_.jobState() != TRAWPrinter::JobState::Closed)
        printer_.Abort();
    printer_.PrinterName = job.printerName;
    printer_.DocumentTitle = job.title;
    bool whole = printer_.BeginDoc();
    // Stops at the first line that fails; the feeds and EndDoc still follow.
    for (auto line = lines.begin(); whole && line != lines.end(); ++line)
        whole = printer_.WriteLn(*line);
    // At least one feed: a setting of 0 or less still gives one.
    for (int feed = 0; feed < std::max(job.feeds, 1); ++feed)
        printer_.NewLine();
    // EndDoc stands first so that it runs even when a line has failed.
    whole = printer_.EndDoc() && whole;
    if (printer_.jobState() != TRAWPrinter::JobState::Closed)
        printer_.Abort();
    // Sent after the document is closed or aborted, and also after a failed print.
    cutter_.SendPrinterCodes(job.printer.slot, job.printer.printer);
    return whole;
}

}  // namespace qem
