/*
 * Prints a line report as one job and turns a refusal into a log entry and a message. A refusal
 * reaches print either as a false result from the frame or as a PrinterIoError; both go through
 * tellRefusal, which logs first and then tells the user. Other exceptions from the frame pass on
 * to the caller.
 */
#include "backoffice/reports/linereportprinter.h"

#include "platform/log/logfile.h"

#include <utility>

namespace qem::backoffice::reports {

LineReportPrinter::LineReportPrinter(printer::TRAWPrinter& printer, ui::Prompter& prompter, log::ErrorLog errorLog)
    : frame_(printer), prompter_(prompter), errorLog_(std::move(errorLog))
{
}

bool LineReportPrinter::print(const LinePrinter& target, const LineReport& report)
{
    // An empty report counts as printed, so the caller sees no refusal and the frame is not
    // called.
    if (report.lines.empty())
        return true;
    domain::printing::PrintJob job{.printer = std::nullopt,
                                   .printerName = target.name,
                                   .title = report.title,
                                   .text = report.text,
                                   .end = domain::printing::JobEnd::Nothing,
                                   .spoolType = target.spoolType};
    try {
        if (frame_.print(job, report.lines))
            return true;
        tellRefusal(target, report, {});
    } catch (const printer::PrinterIoError& failure) {
        tellRefusal(target, report, failure.what());
    }
    return false;
}

void LineReportPrinter::tellRefusal(const LinePrinter& target, const LineReport& report, const std::string& reason)
{
    const std::string message = refusalMessage(target, report);
    try {
        // The printer's own reason goes to the log alone; the user sees just the message.
        errorLog_.WriteErrorLog(reason.empty() ? message : message + " " + reason);
    } catch (const log::LogError&) {
        // The user is told below; a log that cannot be written must not hide that.
    }
    prompter_.error(message);
}

std::string refusalMessage(const LinePrinter& target, const LineReport& report)
{
    return "The " + target.role + " \"" + target.name + "\" could not print \"" + report.title + "\".";
}

}  // namespace qem::backoffice::reports
