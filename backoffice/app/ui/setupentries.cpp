/*
 * Registers openers that build their window afresh on each run, so the printer list and the till
 * folder name are read at opening time.
 */
#include "backoffice/app/ui/setupentries.h"

#include "backoffice/app/ui/printersetupwindow.h"
#include "backoffice/app/ui/unitsetupwindow.h"
#include "common/printer/cupsspooler.h"

namespace qem::backoffice::app {

void RegisterSetupEntries(core::OpenerRegistry& openers, core::BackOfficeSession& session, QWidget* parent)
{
    // The session is captured by reference, so it has to outlive the registered openers.
    openers.add(core::Action::PrinterSetup, [&session, parent] {
        TfrmPrinterSetup window(session, printer::CupsSpooler().printerNames(), parent);
        window.exec();
    });
    openers.add(core::Action::UnitSetup, [&session, parent] {
        TfrmNewFcSetup window(session.TillFolderName, parent);
        window.exec();
    });
}

}  // namespace qem::backoffice::app
