/*
 * Turns the session's printer names and style numbers into the targets a line report prints on,
 * with one mapping of styles for both printers.
 */
#include "backoffice/reports/lineprinter.h"

namespace qem::backoffice::reports {

std::optional<printer::TSpoolType> spoolTypeOfStyle(int style)
{
    if (style == kRawStyle)
        return printer::TSpoolType::stPrinter;
    if (style == kDriverStyle)
        return printer::TSpoolType::stFile;
    // A style such as 0 or 7 is not an error; the job still prints, by the route used before.
    return std::nullopt;
}

LinePrinter reportPrinter(const core::BackOfficeSession& session)
{
    return {"report printer", session.ReportPrinter, spoolTypeOfStyle(session.ReportPrinterStyle)};
}

LinePrinter statementPrinter(const core::BackOfficeSession& session)
{
    return {"statement printer", session.StatementPrinter, spoolTypeOfStyle(session.StatementPrinterStyle)};
}

}  // namespace qem::backoffice::reports
