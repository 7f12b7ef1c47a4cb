#pragma once
// The office's text files in the report preview: a till's stored shift report (written in the
// station's character set) and the office's own error log.

#include "backoffice/core/session.h"
#include "backoffice/reports/reportrunner.h"
#include "platform/ui/prompter.h"

#include <filesystem>

namespace qem::backoffice::reports {

// Throws std::runtime_error when the file cannot be read.
void ShowShiftReportFile(const std::filesystem::path& file, const core::BackOfficeSession& session,
                         ReportRunner& runner);

// The log "<root>\MivoBack\Error.Log" as it is written; when there is none yet the user is told so.
void ShowErrorLog(const core::BackOfficeSession& session, ReportRunner& runner, ui::Prompter& prompter);

inline constexpr const char* kNoErrorLog = "No errors have been logged.";

}  // namespace qem::backoffice::reports
