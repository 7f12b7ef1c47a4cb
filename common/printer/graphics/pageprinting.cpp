#include "common/printer/graphics/pageprinting.h"

#include "common/printer/graphics/printerselection.h"
#include "platform/report/printing.h"

#include <QPrinter>

namespace qem::printer::graphics {

void printPagesOn(const std::vector<report::Page>& pages, std::string_view title, std::string_view printer)
{
    // A new QPrinter is on the default queue; a name that selects nothing leaves it there.
    QPrinter qtPrinter(QPrinter::HighResolution);
    selectPrinter(qtPrinter, printer);
    report::printPages(pages, title, qtPrinter);
}

}  // namespace qem::printer::graphics
