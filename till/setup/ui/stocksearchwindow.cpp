#include "till/setup/ui/stocksearchwindow.h"

#include "till/setup/stocksearch.h"

namespace qem::till::setup {

TfrmSearchMain::TfrmSearchMain(const core::settings::TillSettings& settings, QWidget* parent)
    : PickList(QStringLiteral("Search Stock"), stockSearchColumns(),
               [&settings](tablemodel::TableModel& rows) { listStock(settings, rows); }, parent),
      ok_(addButton(QDialogButtonBox::Ok, QStringLiteral("BitBtn2"), QStringLiteral("OK")))
{
    addButton(QDialogButtonBox::Cancel, QStringLiteral("BitBtn1"), QStringLiteral("Cancel"));
    searchOn(StockDescriptionColumn);
    fitToContents();
}

}  // namespace qem::till::setup
