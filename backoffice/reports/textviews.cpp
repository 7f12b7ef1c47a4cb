#include "backoffice/reports/textviews.h"

#include "backoffice/core/entrysteps.h"
#include "platform/log/logfile.h"
#include "platform/text/regionalsettings.h"
#include "platform/text/stationcharset.h"

#include <stdexcept>

namespace qem::backoffice::reports {

void ShowShiftReportFile(const std::filesystem::path& file, const core::BackOfficeSession& session,
                         ReportRunner& runner)
{
    const auto report = log::logfile::read(file);
    if (!report)
        throw std::runtime_error("Cannot read the shift report " + file.string());
    runner.showText(text::fromStationCharset(*report, text::RegionalSettings::current().codePage),
                    file.filename().string(), session.PreviewPrinter);
}

void ShowErrorLog(const core::BackOfficeSession& session, ReportRunner& runner, ui::Prompter& prompter)
{
    const std::filesystem::path file = core::ErrorLogFile(session);
    const auto log = log::logfile::read(file);
    if (!log || log->empty()) {
        prompter.information(kNoErrorLog);
        return;
    }
    runner.showText(*log, file.filename().string(), session.PreviewPrinter);
}

}  // namespace qem::backoffice::reports
