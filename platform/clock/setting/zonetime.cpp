/*
 * Reads the local parts as wall-clock time in the given zone and lets Qt find the offset for that
 * date, giving UTC to the millisecond.
 */
#include "platform/clock/setting/zonetime.h"

#include <QDateTime>

namespace qem::clock::setting {

UtcTime utcOfLocal(LocalDateTime local, const QTimeZone& zone)
{
    const DateTimeParts parts = splitLocalDateTime(local);
    const QDateTime wallClock(QDate(parts.year, parts.month, parts.day),
                              QTime(parts.hour, parts.minute, parts.second, parts.millisecond), zone);
    return UtcTime(std::chrono::milliseconds(wallClock.toMSecsSinceEpoch()));
}

}  // namespace qem::clock::setting
