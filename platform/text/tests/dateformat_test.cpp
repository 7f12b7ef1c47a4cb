/*
 * Checks the text that date patterns produce, first through formatDateTime with patterns given in
 * the test, then through dateToStr and timeToStr, which find their patterns in a RegionalSettings.
 * The settings are passed to each call, so a result does not depend on the current ones. The
 * pattern rows share one table, and the pattern is printed when a row fails.
 */
#include "platform/text/dateformat.h"

#include <gtest/gtest.h>

namespace qem::text {
namespace {

// Seconds and milliseconds default to zero, so a row names only the fields its pattern prints.
clock::LocalDateTime at(int year, int month, int day, int hour, int minute, int second = 0, int millisecond = 0)
{
    return clock::makeLocalDateTime({year, month, day, hour, minute, second, millisecond});
}

struct PatternCase {
    const char* pattern;
    clock::LocalDateTime value;
    const char* text;
};

TEST(FormatDateTime, WritesThePatternsTheLogsUse)
{
    // In the millisecond rows zzz pads to three digits, so 45 prints as 045, while z and zz both
    // print 45.
    const PatternCase cases[] = {
        // the application error log's time stamp
        {"hh:nn am/pm", at(2009, 6, 22, 8, 5), "08:05 am"},
        {"hh:nn am/pm", at(2009, 6, 22, 20, 5), "08:05 pm"},
        {"hh:nn am/pm", at(2009, 6, 22, 0, 30), "12:30 am"},
        {"hh:nn am/pm", at(2009, 6, 22, 12, 0), "12:00 pm"},
        {"mm/dd/yy", at(2009, 6, 22, 8, 5), "06/22/09"},
        {"mm/dd/yy", at(2000, 12, 1, 0, 0), "12/01/00"},
        // without a marker the hour is on the 24-hour clock
        {"hh:nn", at(2009, 6, 22, 20, 5), "20:05"},
        {"h:n:s", at(2009, 6, 22, 7, 5, 9), "7:5:9"},
        // m right after an hour is the minute; elsewhere the month
        {"hh:mm", at(2009, 6, 22, 20, 5), "20:05"},
        {"hh:nn:ss mm", at(2009, 6, 22, 20, 5), "20:05:00 06"},
        {"d/m/yyyy", at(2009, 6, 2, 0, 0), "2/6/2009"},
        // the marker keeps the case it is written in
        {"h AM/PM", at(2009, 6, 22, 13, 0), "1 PM"},
        {"h a/p", at(2009, 6, 22, 1, 0), "1 a"},
        {"h A/P", at(2009, 6, 22, 23, 0), "11 P"},
        // quoted text is passed over; the first other 'a' after the hour decides, and another
        // hour ends the search
        {"hh 'at' am/pm", at(2009, 6, 22, 20, 0), "08 at pm"},
        {"hh a hh am/pm", at(2009, 6, 22, 20, 0), "20 a 08 pm"},
        {"hh \"o'clock\"", at(2009, 6, 22, 9, 0), "09 o'clock"},
        {"ss.zzz z zz", at(2009, 6, 22, 9, 0, 7, 45), "07.045 45 45"},
        {"ss.zzz", at(2009, 6, 22, 9, 0, 7, 5), "07.005"},
    };
    // The expected texts rely on the default separators, "/" in dates and ":" in times.
    const RegionalSettings settings;
    for (const auto& c : cases)
        EXPECT_EQ(formatDateTime(c.pattern, c.value, settings), c.text) << c.pattern;
}

TEST(FormatDateTime, SlashAndColonAreTheRegionalSeparators)
{
    RegionalSettings settings;
    settings.dateSeparator = "-";
    settings.timeSeparator = ".";
    // An hour past noon shows the marker and the separator working together: 13 becomes 01,
    // followed by "." and not ":".
    const clock::LocalDateTime value = at(2009, 6, 22, 13, 7);
    EXPECT_EQ(formatDateTime("mm/dd/yy", value, settings), "06-22-09");
    EXPECT_EQ(formatDateTime("hh:nn am/pm", value, settings), "01.07 pm");
    // Inside quotes the slash and colon are copied as they stand, although the settings replace
    // both elsewhere.
    EXPECT_EQ(formatDateTime("'a/b:c'", value, settings), "a/b:c");
}

TEST(DateToStr, ShortDateAndLongTimeFollowTheRegionalFormats)
{
    const RegionalSettings settings;
    EXPECT_EQ(dateToStr(at(2009, 6, 22, 8, 15, 32), settings), "2009/06/22");
    EXPECT_EQ(timeToStr(at(2009, 6, 22, 8, 15, 32), settings), "08:15:32 AM");
    EXPECT_EQ(timeToStr(at(2009, 6, 22, 12, 30, 0), settings), "12:30:00 PM");
    EXPECT_EQ(timeToStr(at(2009, 6, 22, 0, 30, 0), settings), "12:30:00 AM");

    RegionalSettings other;
    other.shortDateFormat = "dd.mm.yyyy";
    other.longTimeFormat = "hh:nn:ss";
    other.dateSeparator = ".";
    EXPECT_EQ(dateToStr(at(2009, 6, 22, 20, 15, 32), other), "22.06.2009");
    EXPECT_EQ(timeToStr(at(2009, 6, 22, 20, 15, 32), other), "20:15:32");

    // Unlike am/pm, which prints as written, ampm takes its text from the settings. It also
    // switches to the 12-hour clock, so 20 prints as 08 with "nm" behind it.
    other.longTimeFormat = "hh:nn:ss ampm";
    other.timePM = "nm";
    EXPECT_EQ(timeToStr(at(2009, 6, 22, 20, 15, 32), other), "08:15:32 nm");
}

}  // namespace
}  // namespace qem::text
