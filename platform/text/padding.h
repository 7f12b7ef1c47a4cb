#pragma once
// Filling a text to a column; widths count characters, not bytes, and a longer text is never cut.
// PadLeft and PadRight, the receipts' columns, add blanks until the text is one character longer
// than the width and always add at least one, so a column of width w takes w + 1 characters.
// ReportPadLeft and ReportPadRight, the printed reports' columns, fill to exactly the width.

#include <string>
#include <string_view>

namespace qem::text {

std::string PadLeft(std::string_view text, int width);   // blanks in front: right-aligned
std::string PadRight(std::string_view text, int width);  // blanks behind: left-aligned

std::string ReportPadLeft(std::string_view text, int width);   // blanks in front: right-aligned
std::string ReportPadRight(std::string_view text, int width);  // blanks behind: left-aligned

}  // namespace qem::text
