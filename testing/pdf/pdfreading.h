#pragma once
// What a PDF file holds, read back with the poppler tools (pdfinfo, pdftotext).

#include <filesystem>
#include <string>

namespace qem::testing::pdf {

// What a poppler tool prints about the file ("pdfinfo", "pdftotext -layout"); empty when it cannot run.
std::string popplerOutput(const std::string& tool, const std::filesystem::path& file);

// One field of pdfinfo ("Title", "Pages", "Page size"), or a text saying it is missing.
std::string pdfInfo(const std::filesystem::path& file, const std::string& field);

// The pages' texts as pdftotext lays them out, blank lines and trailing blanks dropped.
std::string pdfText(const std::filesystem::path& file);

}  // namespace qem::testing::pdf
