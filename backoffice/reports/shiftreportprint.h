#pragma once
// A till's stored shift report (a ".sft" file) printed on the report printer: its lines as the
// file holds them, under the file's name.

#include "backoffice/core/session.h"
#include "backoffice/reports/linereportprinter.h"

#include <filesystem>
#include <string>

namespace qem::backoffice::reports {

// The stored report's bytes, in the station's character set. Throws std::runtime_error when the
// file cannot be read.
std::string readShiftReport(const std::filesystem::path& file);

// False when the printer refused the job. Throws std::runtime_error when the file cannot be read.
bool PrintShiftReportFile(const std::filesystem::path& file, const core::BackOfficeSession& session,
                          LineReportPrinter& printer);

}  // namespace qem::backoffice::reports
