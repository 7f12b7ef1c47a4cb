/*
 * Opens the item window for a warehouse the user picks, and registers the action that does so with
 * the description search plugged in.
 */
#include "backoffice/stock/ui/stockitementries.h"

#include "backoffice/stock/ui/choosewarehouse.h"
#include "backoffice/stock/ui/itemsearchwindows.h"
#include "common/widgets/windowparts.h"

namespace qem::backoffice::stock {

void openStockItems(core::BackOfficeSession& session, ui::Prompter& prompter, const DescriptionSearch& search,
                    QWidget* parent)
{
    const std::optional<WarehouseChoice> choice = chooseWarehouse(session, prompter, parent);
    if (!choice)
        return;
    TfrmAddSundries window(StockFolders::ofAliases(), choice->number, prompter, search, parent);
    // Set once the window is built and before it runs; a cancelled choice leaves the earlier
    // warehouse in the session.
    session.ChosenWarehouse = choice->number;
    window.setWindowTitle(widgets::qText("Sundry Maintenance - " + choice->name));
    window.exec();
}

void RegisterStockItemEntries(core::OpenerRegistry& openers, core::BackOfficeSession& session,
                              ui::Prompter& prompter, QWidget* parent)
{
    // The returned item number is dropped, because what the window needs from the search is the
    // table's new position.
    const DescriptionSearch search = [](tablemodel::WindowTable& items, QWidget* window) {
        searchItemByDescription(*items, window);
    };
    openers.add(core::Action::AddEditStock,
                [&session, &prompter, search, parent] { openStockItems(session, prompter, search, parent); });
}

}  // namespace qem::backoffice::stock
