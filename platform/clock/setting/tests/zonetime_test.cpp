/*
 * Checks utcOfLocal with fixed-offset zones, so the results do not depend on the machine's own
 * zone or on daylight saving. The cases concentrate on times where taking the offset off changes
 * the date.
 */
#include "platform/clock/setting/zonetime.h"

#include <gtest/gtest.h>

namespace qem::clock::setting {
namespace {

using namespace std::chrono;

UtcTime utc(int y, unsigned m, unsigned d, int h, int min)
{
    return UtcTime(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

TEST(UtcOfLocal, TakesTheZonesOffsetOff)
{
    struct Case {
        const char* what;
        QTimeZone zone;
        DateTimeParts local;
        UtcTime expected;
    };
    // Each offset is in seconds east of UTC and is subtracted: 01:30 at +2 is 23:30 the day
    // before, while 20:00 at -5 becomes 01:00 the day after. The New Year case carries through
    // day, month and year.
    const Case cases[] = {
        {"+2 before 02:00 is the day before", QTimeZone(2 * 3600), {2024, 3, 5, 1, 30, 0, 0}, utc(2024, 3, 4, 23, 30)},
        {"+2 at noon", QTimeZone(2 * 3600), {2024, 3, 5, 12, 0, 0, 0}, utc(2024, 3, 5, 10, 0)},
        {"+2 on New Year's night", QTimeZone(2 * 3600), {2025, 1, 1, 0, 15, 0, 0}, utc(2024, 12, 31, 22, 15)},
        {"UTC itself", QTimeZone(QTimeZone::utc()), {2024, 3, 5, 1, 30, 0, 0}, utc(2024, 3, 5, 1, 30)},
        {"-5 after 19:00 is the day after", QTimeZone(-5 * 3600), {2024, 3, 5, 20, 0, 0, 0}, utc(2024, 3, 6, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utcOfLocal(makeLocalDateTime(c.local), c.zone), c.expected);
    }
}

TEST(UtcOfLocal, KeepsTheSeconds)
{
    // The utc helper stops at minutes, so the 45 seconds are added to the expected value.
    EXPECT_EQ(utcOfLocal(makeLocalDateTime({2024, 3, 5, 1, 30, 45, 0}), QTimeZone(2 * 3600)),
              utc(2024, 3, 4, 23, 30) + seconds(45));
}

}  // namespace
}  // namespace qem::clock::setting
