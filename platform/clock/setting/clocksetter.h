#pragma once
// Setting the computer's clock. The till holds no root right of its own: the system's time service
// decides, through its own policy, whether the person at the till may set the clock.

#include <chrono>
#include <stdexcept>

namespace qem::clock::setting {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

// The clock was not set; what() gives the service's reason.
class ClockSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClockSetter {
public:
    virtual ~ClockSetter() = default;

    // Sets the system clock to `utc`. Throws ClockSetError when the service refuses or fails.
    virtual void setUtc(UtcTime utc) = 0;
};

}  // namespace qem::clock::setting
