/*
 * Builds a pick list of stock rows, loaded by a callback that reads through the settings, with the
 * search set to the description column and the window then sized to its contents.
 */
#include "till/setup/ui/stocksearchwindow.h"

#include "domain/stock/stocksearch.h"
#include "till/setup/stocksearch.h"

namespace qem::till::setup {

TfrmSearchMain::TfrmSearchMain(const core::settings::TillSettings& settings, QWidget* parent)
    : PickList(QStringLiteral("Search Stock"), domain::stock::stockSearchColumns(),
               [&settings](tablemodel::TableModel& rows) { listStock(settings, rows); }, parent),
      ok_(addButton(QDialogButtonBox::Ok, QStringLiteral("BitBtn2"), QStringLiteral("OK")))
{
    addButton(QDialogButtonBox::Cancel, QStringLiteral("BitBtn1"), QStringLiteral("Cancel"));
    searchOn(domain::stock::StockDescriptionColumn);
    fitToContents();
}

}  // namespace qem::till::setup
