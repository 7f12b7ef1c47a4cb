#include "backoffice/core/shiftreports.h"

#include "backoffice/core/folders.h"
#include "common/settings/mivobackini.h"
#include "platform/log/logfile.h"
#include "platform/text/lines.h"

#include <stdexcept>

namespace qem::backoffice::core {

std::string shiftReportFolder(const BackOfficeSession& session, ShiftReportUnits units)
{
    return units == ShiftReportUnits::Forecourt ? backOfficePath(session.BackOfficeRoot, "FC")
                                                : backOfficePath(session.BackOfficeRoot);
}

void OpenShiftReport(const BackOfficeSession& session, ShiftReportUnits units, const ShiftReportSteps& steps)
{
    const int printShifts = settings::MivoBackIniFile().read(settings::mivoback::Main::PrintShifts);
    const auto file = steps.chooseFile(shiftReportFolder(session, units));
    if (!file)
        return;
    if (printShifts == 1)
        steps.print(*file);
    else if (printShifts == 0)
        steps.openOnDesktop(*file);
}

void PrintShiftReportFile(const std::filesystem::path& file, const BackOfficeSession& session,
                          printer::TRAWPrinter& printer)
{
    const auto report = log::logfile::read(file);
    if (!report)
        throw std::runtime_error("Cannot read the shift report " + file.string());
    printer.PrinterName = session.ReportPrinter;
    printer.SpoolType = session.ReportPrinterStyle == kDriverStyle ? printer::TSpoolType::stFile
                                                                       : printer::TSpoolType::stPrinter;
    printer.DocumentTitle = file.filename().string();
    if (!printer.BeginDoc())
        throw std::runtime_error("The report printer \"" + session.ReportPrinter + "\" cannot be opened");
    for (const std::string_view line : text::splitLines(*report))
        printer.WriteLn(line);
    printer.EndDoc();
}

}  // namespace qem::backoffice::core
