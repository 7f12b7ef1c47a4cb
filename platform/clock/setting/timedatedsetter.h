#pragma once
// The clock setter of a Linux station: the system's time service (systemd-timedated) over the
// system bus. The service asks its policy (polkit) whether the caller may set the time, so the
// till needs no right of its own; the policy may ask the person at the till to authenticate.

#include "platform/clock/setting/clocksetter.h"

namespace qem::clock::setting {

class TimedatedClockSetter final : public ClockSetter {
public:
    void setUtc(UtcTime utc) override;
};

}  // namespace qem::clock::setting
