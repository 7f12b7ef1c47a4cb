/*
 * Shows the office's text files in the preview, each under its file name and with the session's
 * preview printer. The two differ when a file cannot be read: a shift report throws, the error log
 * ends in a message.
 */
#include "backoffice/reports/textviews.h"

#include "backoffice/core/entrysteps.h"
#include "backoffice/reports/shiftreportprint.h"
#include "platform/log/logfile.h"
#include "platform/text/regionalsettings.h"
#include "platform/text/stationcharset.h"


namespace qem::backoffice::reports {

void ShowShiftReportFile(const std::filesystem::path& file, const core::BackOfficeSession& session,
                         ReportRunner& runner)
{
    // The stored bytes follow the station's code page, so they are converted before the preview
    // lays them out as text.
    runner.showText(text::fromStationCharset(readShiftReport(file), text::RegionalSettings::current().codePage),
                    file.filename().string(), session.PreviewPrinter);
}

void ShowErrorLog(const core::BackOfficeSession& session, ReportRunner& runner, ui::Prompter& prompter)
{
    const std::filesystem::path file = core::ErrorLogFile(session);
    const auto log = log::logfile::read(file);
    // A missing log and an empty one get the same message.
    if (!log || log->empty()) {
        prompter.information(kNoErrorLog);
        return;
    }
    runner.showText(*log, file.filename().string(), session.PreviewPrinter);
}

}  // namespace qem::backoffice::reports
