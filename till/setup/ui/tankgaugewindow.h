#pragma once
// The tank-gauge request of the shift change with its "Progress Info" window: the window stays up
// until the gauge program has answered or the wait has run out, while the till's event loop (and
// with it the polls) goes on.

#include "platform/log/errorlogwriter.h"
#include "till/forecourt/pacing/pacer.h"

class QWidget;

namespace qem::till::setup {

// True when the gauge answered in time.
bool showTankGaugeRead(forecourt::pacing::Pacer& pacer, log::ErrorLogWriter writeErrorLog, QWidget* parent);

}  // namespace qem::till::setup
