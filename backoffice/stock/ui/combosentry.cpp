/*
 * Registers an opener that runs a fresh modal TFrmCombos; `prompter` is captured by reference and
 * must outlive the registered entry.
 */
#include "backoffice/stock/ui/combosentry.h"

#include "backoffice/stock/ui/comboswindow.h"

namespace qem::backoffice::stock {

void RegisterComboEntries(core::OpenerRegistry& openers, ui::Prompter& prompter, QWidget* parent)
{
    openers.add(core::Action::Combos, [&prompter, parent] {
        TFrmCombos window(prompter, parent);
        window.exec();
    });
}

}  // namespace qem::backoffice::stock
