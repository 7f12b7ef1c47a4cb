/*
 * Registers an opener that builds the warehouse window on the stack and runs it modally;
 * `prompter` and `parent` must outlive the registered entry.
 */
#include "backoffice/stock/ui/warehouseentries.h"

#include "backoffice/stock/ui/warehousewindow.h"

namespace qem::backoffice::stock {

void RegisterWarehouseEntries(core::OpenerRegistry& openers, ui::Prompter& prompter, QWidget* parent)
{
    openers.add(core::Action::AddEditWarehouse, [&prompter, parent] {
        TfrmWarehousemain window(StockFolders::ofAliases(), prompter, parent);
        window.exec();
    });
}

}  // namespace qem::backoffice::stock
