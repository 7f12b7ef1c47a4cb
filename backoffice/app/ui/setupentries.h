#pragma once
// The main window's set-up entries of this seat: its printers and the station's units.

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"

class QWidget;

namespace qem::backoffice::app {

// `parent` owns the windows these entries open; closing the printer set-up updates `session`.
void RegisterSetupEntries(core::OpenerRegistry& openers, core::BackOfficeSession& session, QWidget* parent);

}  // namespace qem::backoffice::app
