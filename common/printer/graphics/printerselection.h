#pragma once
// Points the graphics printer at what a setting names. The text is handed to CUPS as a queue
// name or to the path resolver as a file; it never reaches a shell.

#include <string_view>

class QPrinter;

namespace qem::printer::graphics {

// Empty: the printer is left as it is (CUPS's default unless chosen otherwise).
// A path (holding '/', '\' or a drive colon): a PDF file at the resolved path.
// Otherwise: the CUPS queue of that name.
// False, with the printer unchanged, for a queue CUPS does not know.
bool selectPrinter(QPrinter& printer, std::string_view target);

}  // namespace qem::printer::graphics
