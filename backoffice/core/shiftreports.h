#pragma once
// The main window's entry for a till's shift report: a ".sft" file chosen from the back office's
// unit folders, opened on screen or printed on the report printer, as [Main] PrintShifts says.

#include "backoffice/core/session.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qem::backoffice::core {

enum class ShiftReportUnits { Forecourt, Shop };

// Where the file chooser starts: "<root>\MivoBack\FC" for the forecourt, "<root>\MivoBack" for the shop tills.
std::string shiftReportFolder(const BackOfficeSession& session, ShiftReportUnits units);

struct ShiftReportSteps {
    // The file chooser (filter "*.sft") starting at a station folder; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::string& startFolder)> chooseFile;
    // Shows the file's text on screen.
    std::function<void(const std::filesystem::path& file)> show;
    std::function<void(const std::filesystem::path& file)> print;
};

void OpenShiftReport(const BackOfficeSession& session, ShiftReportUnits units, const ShiftReportSteps& steps);

}  // namespace qem::backoffice::core
