/*
 * Reads a stored report whole, splits it into lines and sends them to the session's report printer
 * as one job.
 */
#include "backoffice/reports/shiftreportprint.h"

#include "platform/log/logfile.h"
#include "platform/text/lines.h"

#include <stdexcept>

namespace qem::backoffice::reports {

std::string readShiftReport(const std::filesystem::path& file)
{
    auto stored = log::logfile::read(file);
    if (!stored)
        throw std::runtime_error("Cannot read the shift report " + file.string());
    // The optional is a local about to go, so its string is moved out instead of copied.
    return std::move(*stored);
}

bool PrintShiftReportFile(const std::filesystem::path& file, const core::BackOfficeSession& session,
                          LineReportPrinter& printer)
{
    const std::string stored = readShiftReport(file);
    // StationBytes marks the lines as already encoded, so they are not treated as UTF-8 program
    // text.
    LineReport report{file.filename().string(), {}, domain::printing::LineText::StationBytes};
    for (const std::string_view line : text::splitLines(stored))
        report.lines.emplace_back(line);
    return printer.print(reportPrinter(session), report);
}

}  // namespace qem::backoffice::reports
