#pragma once
// The main window's entries that the program answers itself: the About window, the error log and
// the view or print of a till's shift report.

#include "backoffice/app/ui/reportservices.h"
#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"

class QWidget;

namespace qem::backoffice::app {

// `parent` owns the windows these entries open.
void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session,
                            ReportServices& reports, QWidget* parent);

}  // namespace qem::backoffice::app
