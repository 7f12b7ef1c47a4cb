/*
 * Sends a saved shift report through a raw print job with trailing feeds, and turns a
 * std::exception on the way into one message to the operator.
 */
#include "till/shift/reportprint.h"

#include "platform/log/logfile.h"
#include "platform/text/lines.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/shiftpaths.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace qem::shift {

void PrintShiftReport(int shift, TRAWPrinter& RPrint, const std::function<void()>& SendPrinterCodes,
                      ui::Prompter& prompter)
{
    try {
        const QemPosIniFile settings = tillSettingsFile();
        RPrint.PrinterName = settings.read(qempos::Printers::Shift);
        // A setting of 0 or -2 still gives one feed.
        const int feeds = std::max(1, settings.read(qempos::Printers::Line3));
        // Read before BeginDoc, so a missing report throws before this call has begun a job.
        const auto report = logfile::read(shiftReportPath(shift));
        if (!report)
            throw std::runtime_error("no report of shift " + std::to_string(shift));
        RPrint.DocumentTitle = "Shift " + std::to_string(shift);
        RPrint.BeginDoc();
        for (const auto line : splitLines(*report))
            RPrint.WriteLn(line);
        for (int feed = 0; feed < feeds; ++feed)
            RPrint.NewLine();
        RPrint.EndDoc();
        if (SendPrinterCodes)
            SendPrinterCodes();
    } catch (const std::exception&) {
        // The exception may come before BeginDoc or after EndDoc, so the job state decides whether
        // there is anything to abort.
        if (RPrint.jobState() != TRAWPrinter::JobState::Closed)
            RPrint.Abort();
        prompter.information(PrinterNotSetUp);
    }
}

}  // namespace qem::shift
