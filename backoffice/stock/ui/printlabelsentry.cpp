/*
 * Ties the action to a handler that runs the warehouse chooser and then the label window, passing
 * the item search in as a function.
 */
#include "backoffice/stock/ui/printlabelsentry.h"

#include "backoffice/stock/ui/choosewarehouse.h"
#include "backoffice/stock/ui/itemsearchwindows.h"
#include "backoffice/stock/ui/labelsentry.h"

namespace qem::backoffice::stock {

void RegisterPrintLabels(core::OpenerRegistry& openers, core::BackOfficeSession& session, ui::Prompter& prompter,
                         QWidget* parent)
{
    // The handler keeps references to the session and the prompter, so both must outlive the
    // registry's entry.
    openers.add(core::Action::PrintLabels, [&session, &prompter, parent] {
        const std::optional<WarehouseChoice> warehouse = chooseWarehouse(session, prompter, parent);
        if (!warehouse)
            return;
        // The label window supplies the table name at each call, so only the parent is captured.
        const auto chooseItem = [parent](const std::string& stockTable) {
            return chooseStockItem({.stockTable = stockTable}, parent);
        };
        openShelfLabels(session, WarehouseTables::of(warehouse->number).stock, warehouse->name, chooseItem, prompter,
                        parent);
    });
}

}  // namespace qem::backoffice::stock
