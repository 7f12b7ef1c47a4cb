#pragma once
// "Print Labels": the label queue of the chosen warehouse, printing on the session's label printer.

#include "backoffice/core/session.h"
#include "backoffice/stock/labelprinting.h"
#include "backoffice/stock/ui/labelswindow.h"
#include "platform/ui/prompter.h"

#include <string>

class QWidget;

namespace qem::backoffice::stock {

// Label jobs on the printer `session.LabelPrinter` names when the job prints (a CUPS queue or a
// PDF path; any other name prints on the default queue).
LabelJobPrinter labelPrinterOf(const core::BackOfficeSession& session);

// Opens TFrmlabels modally on `stockTable`, the stock table of the warehouse `warehouseName`
// (captioned "Labels On Warehouse - " and the name until it shows its count); "&Add Item" runs
// `chooseItem`. All must outlive the call.
void openShelfLabels(const core::BackOfficeSession& session, const std::string& stockTable,
                     const std::string& warehouseName, const StockItemChooser& chooseItem, ui::Prompter& prompter,
                     QWidget* parent);

}  // namespace qem::backoffice::stock
