#pragma once
// The main window's entries that the program answers itself: the About window and the error log.

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"

class QWidget;

namespace qem::backoffice::app {

// `parent` owns the windows these entries open.
void RegisterProgramEntries(core::OpenerRegistry& openers, const core::BackOfficeSession& session, QWidget* parent);

}  // namespace qem::backoffice::app
