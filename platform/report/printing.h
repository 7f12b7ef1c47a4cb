#pragma once
// Laid-out pages on paper: a Qt printer (a CUPS queue or a PDF file) or a PDF file of their own.
// Every page is drawn full size, the paper's corner at the origin (the margins are already in the
// items' places), on the paper and orientation of the first page's setup: the pages of one report
// share one setup.

#include "platform/report/page.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

class QPrinter;

namespace qem::report {

// The printer or the file refused the document; nothing or only part of it was printed.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The job is named `title` (the name the spooler lists it under). Throws PrintError when there are
// no pages, or when the printer refuses the paper, cannot start the document or a new page, or
// cannot finish it.
void printPages(const std::vector<Page>& pages, std::string_view title, QPrinter& printer);

// The same into a PDF file titled `title`, replacing the file.
void savePdf(const std::vector<Page>& pages, std::string_view title, const std::filesystem::path& file);

}  // namespace qem::report
