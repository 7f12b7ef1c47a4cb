#pragma once
// Where the preview saves a PDF: the file name it suggests and the file dialog that asks for it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace qem::report {

// Asks where to save, suggesting `suggestedName`: the path chosen, or nothing when cancelled.
using PdfPathChooser =
    std::function<std::optional<std::filesystem::path>(QWidget& parent, const std::string& suggestedName)>;

// "<title>.pdf", with the title's slashes made dashes so that the name stays one file's name.
std::string suggestedPdfName(std::string_view title);

// The save dialog: PDF files, ".pdf" added to a name typed without it.
std::optional<std::filesystem::path> askPdfPath(QWidget& parent, const std::string& suggestedName);

}  // namespace qem::report
