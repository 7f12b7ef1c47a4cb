#pragma once
// A text document (the lines, carriage returns and form feeds a line printer is sent) as report
// pages: each piece of text a text item at its line and column of a fixed-pitch grid, so that a
// text job on paper and the same text in a preview are the same pages.

#include "platform/report/page.h"

#include <string_view>
#include <vector>

namespace qem::report {

// Lines are 1.2 em apart and columns 0.6 em wide (the advance of DejaVu Sans Mono), counted from
// the top left margin; each item reaches to the right margin, where text is cut off. A page holds
// as many lines as its printable height takes. An empty text is one empty page.
std::vector<Page> textDocumentPages(std::string_view text, const PageSetup& setup, const Font& font = fixedPitchFont());

}  // namespace qem::report
