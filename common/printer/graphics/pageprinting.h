#pragma once
// Report pages printed on the printer a setting names.

#include "platform/report/page.h"

#include <string_view>
#include <vector>

namespace qem::printer::graphics {

// `printer` as selectPrinter takes it (a CUPS queue or a PDF path); a queue CUPS does not know, "0"
// or an empty name prints on the default queue. The job is named `title`. Throws
// report::PrintError when the printer refuses the document, or when there is no printer at all.
void printPagesOn(const std::vector<report::Page>& pages, std::string_view title, std::string_view printer);

}  // namespace qem::printer::graphics
