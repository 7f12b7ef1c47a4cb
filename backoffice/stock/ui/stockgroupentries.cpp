/*
 * Registers one action that builds a new group window at each call; the prompter is held by
 * reference and must outlive the entry.
 */
#include "backoffice/stock/ui/stockgroupentries.h"

#include "backoffice/stock/ui/groupswindow.h"

namespace qem::backoffice::stock {

void RegisterStockGroupEntries(core::OpenerRegistry& openers, ui::Prompter& prompter, QWidget* parent)
{
    openers.add(core::Action::AddEditGroups, [&prompter, parent] {
        TfrmAddEditgrp window(prompter, parent);
        window.exec();
    });
}

}  // namespace qem::backoffice::stock
