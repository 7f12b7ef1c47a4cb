#pragma once
// TfrmDateTime's work: the computer's clock to the date and time the technician chose, read as
// the wall-clock time of the station's own time zone.

#include "platform/clock/localdatetime.h"
#include "platform/clock/setting/clocksetter.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"

#include <QTimeZone>

namespace qem::till::setup {

// True when the clock was set; otherwise "Error setting time" has been shown and the service's
// reason written to Error.Log.
bool setComputerClock(clock::LocalDateTime chosen, clock::setting::ClockSetter& setter, ui::Prompter& prompter,
                      const log::ErrorLog& errorLog, const QTimeZone& zone = QTimeZone::systemTimeZone());

}  // namespace qem::till::setup
