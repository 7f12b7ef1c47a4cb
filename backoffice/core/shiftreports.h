#pragma once
// The main window's print of a till's shift report: a ".sft" file chosen from the back office's
// unit folders, opened on screen or printed line by line on the report printer, as [Main]
// PrintShifts says.

#include "backoffice/core/session.h"
#include "common/printer/rawprinter.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qem::backoffice::core {

enum class ShiftReportUnits { Forecourt, Shop };

// A printer's style 2: its text goes through the printer driver (style 1 is a raw spooler job).
inline constexpr int kDriverStyle = 2;

// Where the file chooser starts: "<root>\MivoBack\FC" for the forecourt, "<root>\MivoBack" for the shop tills.
std::string shiftReportFolder(const BackOfficeSession& session, ShiftReportUnits units);

struct ShiftReportSteps {
    // The file chooser (filter "*.sft") starting at a station folder; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::string& startFolder)> chooseFile;
    // Opens the file as the desktop opens it, without waiting.
    std::function<void(const std::filesystem::path& file)> openOnDesktop;
    std::function<void(const std::filesystem::path& file)> print;
};

void OpenShiftReport(const BackOfficeSession& session, ShiftReportUnits units, const ShiftReportSteps& steps);

// The file's lines on `printer` as one job titled with the file's name, on the report printer in
// its style (1 a raw spooler job, 2 text through the printer driver). Throws std::runtime_error
// when the file cannot be read.
void PrintShiftReportFile(const std::filesystem::path& file, const BackOfficeSession& session,
                          printer::TRAWPrinter& printer);

}  // namespace qem::backoffice::core
