#pragma once
// The main window's entries that the program answers itself: the About window, the error log and
// the print of a till's shift report.

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::app {

// `parent` owns the windows these entries open; `prompter` is told of a printer that refuses a job.
void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session,
                            ui::Prompter& prompter, QWidget* parent);

}  // namespace qem::backoffice::app
