#pragma once
// CPU time the calling thread has used, so that time spent blocked (waiting on the pty) never counts.

#include <chrono>
#include <ctime>

namespace qem::testing::simulators::common {

inline std::chrono::nanoseconds threadCpuTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace qem::testing::simulators::common
