#pragma once
// The main window's entries of the stock item screen: the menu's "&Add / Edit Stock" and the
// picture "Add Stock" ask for a warehouse, then open its items.

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "backoffice/stock/ui/stockitemswindow.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::stock {

// The warehouse chooser, then TfrmAddSundries on the chosen warehouse's items, captioned
// "Sundry Maintenance - " and its name; its number becomes ChosenWarehouse. Cancel opens nothing.
void openStockItems(core::BackOfficeSession& session, ui::Prompter& prompter, const DescriptionSearch& search,
                    QWidget* parent);

// The screen's "Search Desc" is the item search by description (Tfrmsearchplu) on the screen's
// table. All must outlive the registry's entries.
void RegisterStockItemEntries(core::OpenerRegistry& openers, core::BackOfficeSession& session,
                              ui::Prompter& prompter, QWidget* parent);

}  // namespace qem::backoffice::stock
