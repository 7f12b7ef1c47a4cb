/*
 * Builds the label window for one warehouse and runs it modally, giving it a function that sends
 * finished pages to the label printer named in the session at that moment.
 */
#include "backoffice/stock/ui/labelsentry.h"

#include "common/printer/graphics/pageprinting.h"

namespace qem::backoffice::stock {

LabelJobPrinter labelPrinterOf(const core::BackOfficeSession& session)
{
    // The session is captured by reference, so it must outlive the returned function.
    return [&session](const std::vector<report::Page>& pages, std::string_view title) {
        printer::graphics::printPagesOn(pages, title, session.LabelPrinter);
    };
}

void openShelfLabels(const core::BackOfficeSession& session, const std::string& stockTable,
                     const std::string& warehouseName, const StockItemChooser& chooseItem, ui::Prompter& prompter,
                     QWidget* parent)
{
    TFrmlabels window(stockTable, chooseItem, labelPrinterOf(session), prompter, parent);
    window.setWindowTitle(QString::fromStdString("Labels On Warehouse - " + warehouseName));
    window.exec();
}

}  // namespace qem::backoffice::stock
