#pragma once
// The back office's one way of printing raw text: a finished line report goes to a line printer
// as one job under the report's title, one line each. A report without a line prints nothing. A
// job the printer refuses (it cannot be opened, takes a line only in part, or its driver fails)
// drops its remaining lines, is told to the user once and leaves one line in the Error.Log.

#include "backoffice/reports/linereport.h"
#include "backoffice/reports/lineprinter.h"
#include "common/printer/rawprinter.h"
#include "domain/printing/printframe.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"

namespace qem::backoffice::reports {

class LineReportPrinter {
public:
    // `printer` and `prompter` must outlive this object; `errorLog` is the back office's
    // (core::backOfficeErrorLog).
    LineReportPrinter(printer::TRAWPrinter& printer, ui::Prompter& prompter, log::ErrorLog errorLog);

    // False when the printer refused the job (and the user was told); true otherwise.
    bool print(const LinePrinter& target, const LineReport& report);

private:
    void tellRefusal(const LinePrinter& target, const LineReport& report, const std::string& reason);

    domain::printing::PrintFrame frame_;
    ui::Prompter& prompter_;
    log::ErrorLog errorLog_;
};

// What the user is told: `The report printer "Office" could not print "Plu Listing - Cost".`
std::string refusalMessage(const LinePrinter& target, const LineReport& report);

}  // namespace qem::backoffice::reports
