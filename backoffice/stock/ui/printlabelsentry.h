#pragma once
// The main window's entry "Print Labels".

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::stock {

// "Print Labels": the warehouse chooser, then the label window on the chosen warehouse's stock
// table, its items added through TfrmSearchMain over that table. Nothing without a choice.
void RegisterPrintLabels(core::OpenerRegistry& openers, core::BackOfficeSession& session, ui::Prompter& prompter,
                         QWidget* parent);

}  // namespace qem::backoffice::stock
