#pragma once
// The main window's entry of the pack screen: the picture "Combo's" opens TFrmCombos.

#include "backoffice/core/openers.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::stock {

// `parent` owns the window the entry opens.
void RegisterComboEntries(core::OpenerRegistry& openers, ui::Prompter& prompter, QWidget* parent);

}  // namespace qem::backoffice::stock
