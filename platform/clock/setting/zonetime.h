#pragma once
// The moment a wall-clock time of the station names, in a time zone: the system's zone, or any
// other a test chooses.

#include "platform/clock/localdatetime.h"
#include "platform/clock/setting/clocksetter.h"

#include <QTimeZone>

namespace qem::clock::setting {

// A local time that falls into a gap of the zone (the hour skipped when summer time begins) is
// taken as the zone's offset before the gap; one that falls twice takes the first.
UtcTime utcOfLocal(LocalDateTime local, const QTimeZone& zone = QTimeZone::systemTimeZone());

}  // namespace qem::clock::setting
