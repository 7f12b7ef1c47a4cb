/*
 * Pins down how the manually driven clock moves and records its sleeps, how a local time converts
 * to parts and back, and that the system clock agrees with the C library's local time.
 */
#include "platform/clock/manualclock.h"
#include "platform/clock/systemclock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

namespace qem::clock {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, SleepingAdvancesTheTimeAtOnceAndIsRecorded)
{
    // The start lies 10 ms before midnight on 28 February of a leap year: 990 + 5 + 50 = 1045 ms,
    // which carries through seconds, minutes and hours into 29 February, 00:00:00.045.
    ManualClock clock(makeLocalDateTime({2024, 2, 28, 23, 59, 59, 990}));
    clock.sleepFor(5ms);
    clock.sleepFor(50ms);
    EXPECT_EQ(clock.now(), makeLocalDateTime({2024, 2, 29, 0, 0, 0, 45}));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{5ms, 50ms}));
}

TEST(ManualClock, SetAndAdvanceMoveTheTimeWithoutCountingAsSleeps)
{
    ManualClock clock;
    clock.set(makeLocalDateTime({2009, 6, 22, 8, 15, 32, 0}));
    clock.advance(1h);
    EXPECT_EQ(clock.now(), makeLocalDateTime({2009, 6, 22, 9, 15, 32, 0}));
    EXPECT_TRUE(clock.sleeps().empty());
}

TEST(LocalDateTime, PartsRoundTrip)
{
    const DateTimeParts parts{1999, 12, 31, 23, 58, 7, 123};
    const DateTimeParts back = splitLocalDateTime(makeLocalDateTime(parts));
    EXPECT_EQ(back.year, 1999);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(back.day, 31);
    EXPECT_EQ(back.hour, 23);
    EXPECT_EQ(back.minute, 58);
    EXPECT_EQ(back.second, 7);
    EXPECT_EQ(back.millisecond, 123);
}

TEST(LocalDateTime, InvalidPartsAreRefused)
{
    // Parts out of range are refused, not rolled over: 2023 has no 29 February, and hour 24 does
    // not become the next day.
    EXPECT_THROW(makeLocalDateTime({2023, 2, 29, 0, 0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(makeLocalDateTime({2024, 1, 1, 24, 0, 0, 0}), std::invalid_argument);
}

TEST(SystemClock, NowIsTheMachinesLocalTime)
{
    // Read before the clock and cut to whole seconds, so the difference is normally not negative;
    // 5 s allows for a slow run yet still exposes a wrong zone offset.
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const LocalDateTime expected = makeLocalDateTime(
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0});
    const auto difference = systemClock().now() - expected;
    EXPECT_GE(difference, 0ms);
    EXPECT_LT(difference, 5s);
}

}  // namespace
}  // namespace qem::clock
