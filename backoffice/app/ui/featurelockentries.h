#pragma once
// The master-password lock of the main window's protected entries: entering one asks for the
// master password, and a right click on its picture opens the feature's TSetmasterpass.

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::app {

// `parent` owns the set-up windows.
void RegisterFeatureLock(core::OpenerRegistry& openers, core::BackOfficeSession& session, ui::Prompter& prompter,
                         QWidget* parent);

}  // namespace qem::backoffice::app
