/*
 * Joins calendar fields into one millisecond count and splits such a count back into fields.
 * makeLocalDateTime checks its input first, so splitLocalDateTime gives back the parts it was
 * built from. No time zone is applied in either direction.
 */
#include "platform/clock/localdatetime.h"

#include <stdexcept>

namespace qem::clock {

using namespace std::chrono;

LocalDateTime makeLocalDateTime(const DateTimeParts& parts)
{
    const year_month_day date{year{parts.year}, month{static_cast<unsigned>(parts.month)},
                              day{static_cast<unsigned>(parts.day)}};
    const bool timeValid = parts.hour >= 0 && parts.hour < 24 && parts.minute >= 0 && parts.minute < 60
        && parts.second >= 0 && parts.second < 60 && parts.millisecond >= 0 && parts.millisecond < 1000;
    // date.ok() refuses days such as 30 February. The time needs its own check, because the sum
    // below would silently carry hour 24 into the next day.
    if (!date.ok() || !timeValid)
        throw std::invalid_argument("not a valid date and time");
    return local_days{date} + hours{parts.hour} + minutes{parts.minute} + seconds{parts.second}
        + milliseconds{parts.millisecond};
}

DateTimeParts splitLocalDateTime(LocalDateTime value)
{
    // Rounds down, not towards zero, so the time of day is never negative: one millisecond before
    // 1970 splits into 31 December 1969, 23:59:59.999.
    const auto days = floor<std::chrono::days>(value);
    const year_month_day date{days};
    const hh_mm_ss time{value - days};
    return DateTimeParts{static_cast<int>(date.year()),
                         static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day())),
                         static_cast<int>(time.hours().count()),
                         static_cast<int>(time.minutes().count()),
                         static_cast<int>(time.seconds().count()),
                         static_cast<int>(time.subseconds().count())};
}

}  // namespace qem::clock
