#pragma once
// The main window's entries of the warehouse screen.

#include "backoffice/core/openers.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::stock {

// "Add / Edit Warehouse" opens TfrmWarehousemain over `parent`.
void RegisterWarehouseEntries(core::OpenerRegistry& openers, ui::Prompter& prompter, QWidget* parent);

}  // namespace qem::backoffice::stock
