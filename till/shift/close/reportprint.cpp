/*
 * Reads a closed shift's report file and sends its lines to the shift printer, telling the cashier
 * when that fails.
 */
#include "till/shift/close/reportprint.h"

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/log/logfile.h"
#include "platform/text/lines.h"

#include <exception>
#include <stdexcept>

namespace qem::till::shift::close {

void PrintShiftReport(int shift, domain::printing::PrintFrame& frame, ui::Prompter& prompter)
{
    try {
        const auto report = log::logfile::read(domain::shiftarchive::shiftReportPath(shift));
        // The exception goes to the handler below, so a missing report and a printing error that
        // throws show the same message; a print that returns false gets its own warning instead.
        if (!report)
            throw std::runtime_error("no report of shift " + std::to_string(shift));
        domain::printing::PrintJob job = printJobFor(ShiftPrinterSlot, "Shift " + std::to_string(shift));
        job.text = domain::printing::LineText::StationBytes;
        const auto lines = text::splitLines(*report);
        if (!frame.print(job, {lines.begin(), lines.end()}))
            prompter.warning(domain::printing::notPrintedWarning("The shift report"));
    } catch (const std::exception&) {
        prompter.information(PrinterNotSetUp);
    }
}

}  // namespace qem::till::shift::close
