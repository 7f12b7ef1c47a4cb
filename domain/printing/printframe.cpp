/*
 * Prints a report's lines as one job and finishes it with paper feeds and a cut code.
 * printJobFor() gathers a slot's settings into a PrintJob; print() checks it, converts the lines,
 * clears any job left open, and has printLines() run the job before the cutter is called.
 */
#include "domain/printing/printframe.h"

#include "platform/text/regionalsettings.h"
#include "platform/text/stationcharset.h"
#include "platform/ui/messagetext.h"

#include <algorithm>
#include <stdexcept>

namespace qem::domain::printing {

std::string printerBeforeOn(std::string_view entry)
{
    // Without " on " find() gives npos, and substr() then takes the whole entry.
    return std::string(entry.substr(0, entry.find(" on ")));
}

PrintJob printJobFor(const PrinterSlot& printer, std::string title)
{
    // The members not named here keep their defaults: UTF-8 lines, an end in feed and cut, and the
    // printer's present spool type.
    const qem::settings::QemPosIniFile settings;
    return {printer, settings.read(printer.printer), std::move(title),
            settings.read(printer.feeds, printer.defaultFeeds)};
}

std::string notPrintedWarning(std::string_view what)
{
    return ui::joinLines({std::string(what) + " did not print.", "Please check the printer."});
}

PrintFrame::PrintFrame(printer::TRAWPrinter& printer, PaperCutter& cutter) : printer_(printer), cutter_(&cutter) {}

PrintFrame::PrintFrame(printer::TRAWPrinter& printer) : printer_(printer) {}

bool PrintFrame::print(const PrintJob& job, const std::vector<std::string>& lines)
{
    if (job.end == JobEnd::FeedAndCut && (!job.printer || !cutter_))
        throw std::logic_error("a job that ends in a cut needs a printer slot and a cutter");
    // The printer takes the station's character set; the driver draws UTF-8.
    const bool throughDriver = job.spoolType.value_or(printer_.SpoolType) == printer::TSpoolType::stFile;
    const int codePage = text::RegionalSettings::current().codePage;
    // All lines are converted before the job begins, so a failing conversion leaves no
    // half-printed paper. Only a mismatch needs converting: UTF-8 for a raw job, or station bytes
    // for the driver.
    std::vector<std::string> bytes;
    bytes.reserve(lines.size());
    for (const std::string& line : lines) {
        if ((job.text == LineText::Utf8) == throughDriver)
            bytes.push_back(line);
        else
            bytes.push_back(throughDriver ? text::fromStationCharset(line, codePage)
                                          : text::toStationCharset(line, codePage));
    }
    // A job an earlier print could not end would swallow this one.
    if (printer_.jobState() != printer::TRAWPrinter::JobState::Closed)
        printer_.Abort();
    bool whole = false;
    try {
        whole = printLines(job, bytes);
    } catch (const printer::PrinterIoError&) {
        if (printer_.jobState() != printer::TRAWPrinter::JobState::Closed)
            printer_.Abort();
        // Rethrowing skips the cut below.
        throw;
    }
    if (job.end == JobEnd::FeedAndCut)
        cutter_->SendPrinterCodes(job.printer->slot, job.printer->printer);
    return whole;
}

bool PrintFrame::printLines(const PrintJob& job, const std::vector<std::string>& bytes)
{
    printer_.PrinterName = job.printerName;
    printer_.DocumentTitle = job.title;
    if (job.spoolType)
        printer_.SpoolType = *job.spoolType;
    bool whole = printer_.BeginDoc();
    for (auto line = bytes.begin(); whole && line != bytes.end(); ++line)
        whole = printer_.WriteLn(*line);
    // A count of 0 or −2 becomes 1; only JobEnd::Nothing feeds no paper.
    const int feeds = job.end == JobEnd::Nothing ? 0 : std::max(job.feeds, 1);
    for (int feed = 0; feed < feeds; ++feed)
        printer_.NewLine();
    // EndDoc() stands first so that it runs even after a refused line; the other order would skip
    // it.
    whole = printer_.EndDoc() && whole;
    if (printer_.jobState() != printer::TRAWPrinter::JobState::Closed)
        printer_.Abort();
    return whole;
}

}  // namespace qem::domain::printing
