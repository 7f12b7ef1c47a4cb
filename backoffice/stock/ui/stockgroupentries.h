#pragma once
// The main window's entries for the stock groups: the menu's "Add / &Edit Groups" and the
// picture "Add Groups" open the group screen.

#include "backoffice/core/openers.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::stock {

// `parent` owns the windows these entries open.
void RegisterStockGroupEntries(core::OpenerRegistry& openers, ui::Prompter& prompter, QWidget* parent);

}  // namespace qem::backoffice::stock
