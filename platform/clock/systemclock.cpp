#include "platform/clock/systemclock.h"

#include <ctime>
#include <thread>

namespace qem::clock {

using namespace std::chrono;

LocalDateTime SystemClock::now() const
{
    const auto utcNow = time_point_cast<milliseconds>(system_clock::now());
    const std::time_t seconds = system_clock::to_time_t(utcNow);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff carries the zone offset and daylight saving in force at that instant.
    return LocalDateTime{utcNow.time_since_epoch() + std::chrono::seconds{local.tm_gmtoff}};
}

void SystemClock::sleepFor(milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

}  // namespace qem::clock
