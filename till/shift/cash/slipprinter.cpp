#include "till/shift/cash/slipprinter.h"

#include "platform/text/regionalsettings.h"
#include "platform/text/stationcharset.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>

namespace qem::till::cash {

namespace {

void dropUnfinishedJob(TRAWPrinter& printer)
{
    if (printer.jobState() != TRAWPrinter::JobState::Closed)
        printer.Abort();
}

}  // namespace

std::string slipPrinterName(std::string_view entry) { return std::string(entry.substr(0, entry.find(" on "))); }

std::string slipText(std::string_view line) { return toStationCharset(line, RegionalSettings::current().codePage); }

bool printSlip(TRAWPrinter& printer, DrawerAndCutter& drawer, const Slip& slip)
{
    const QemPosIniFile settings = tillSettingsFile();
    const int feeds = std::max(1, settings.read(qempos::Printers::Line4));
    // A job an earlier print could not end would swallow this one.
    dropUnfinishedJob(printer);
    printer.PrinterName = slipPrinterName(settings.read(slip.printer));
    printer.DocumentTitle = slip.title;
    bool complete = printer.BeginDoc();
    for (auto line = slip.lines.begin(); complete && line != slip.lines.end(); ++line)
        complete = printer.WriteLn(slipText(*line));
    for (int feed = 0; feed < feeds; ++feed)
        printer.NewLine();
    complete = printer.EndDoc() && complete;
    dropUnfinishedJob(printer);
    drawer.SendPrinterCodes(kDropSlot, qempos::Printers::Drop);
    return complete;
}

}  // namespace qem::till::cash
