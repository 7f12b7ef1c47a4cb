/*
 * Checks that strToTime reads back the times timeToStr writes, with default settings and with
 * settings that have their own separator and afternoon marker. Unreadable or impossible times must
 * give no value.
 */
#include "platform/text/dateformat.h"
#include "platform/text/timetext.h"

#include <gtest/gtest.h>

namespace qem::text {
namespace {

TEST(StrToTime, ReadsWhatTimeToStrWrote)
{
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const RegionalSettings settings;
    RegionalSettings dotted;
    dotted.longTimeFormat = "hh:nn:ss ampm";
    dotted.timeSeparator = ".";
    dotted.timePM = "nm";
    const struct {
        const char* text;
        // Each row refers to one of the two settings objects above, so they must be declared
        // before the table and outlive it.
        const RegionalSettings& settings;
        std::optional<seconds> time;
    } cases[] = {
        {"08:15:32 AM", settings, hours(8) + minutes(15) + seconds(32)},
        {"12:30:00 PM", settings, hours(12) + minutes(30)},
        {"12:30:00 AM", settings, minutes(30)},
        {"01:58 pm", settings, hours(13) + minutes(58)},
        {"20:15:32", settings, hours(20) + minutes(15) + seconds(32)},
        {"08.15.32 nm", dotted, hours(20) + minutes(15) + seconds(32)},
        {"", settings, std::nullopt},
        {"13:00:00 PM", settings, std::nullopt},
        {"24:00:00", settings, std::nullopt},
        {"08:61:00", settings, std::nullopt},
        {"8 o'clock", settings, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strToTime(c.text, c.settings), c.time);
    }
    // The full round trip: 17:04:09 is written on the 12-hour clock with hour 5 and "nm", and
    // reading the marker must bring back 17.
    const clock::LocalDateTime value = clock::makeLocalDateTime({2009, 6, 22, 17, 4, 9, 0});
    EXPECT_EQ(strToTime(timeToStr(value, dotted), dotted), hours(17) + minutes(4) + seconds(9));
}

}  // namespace
}  // namespace qem::text
