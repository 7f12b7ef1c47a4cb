#pragma once
// The wall-clock time of the station: local time to the millisecond, with no time zone attached,
// as the programs stamp their logs, tables and receipts.

#include <chrono>

namespace qem::clock {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Throws std::invalid_argument when the parts name no valid date or time of day.
LocalDateTime makeLocalDateTime(const DateTimeParts& parts);
DateTimeParts splitLocalDateTime(LocalDateTime value);

}  // namespace qem::clock
