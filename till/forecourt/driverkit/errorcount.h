#pragma once
// Counting a pump's failed polls. Each maker warns and gives the pump up at counts of its own;
// the count runs on across polls in the pump's PumpErrorCount and an answer sets it back.

#include <cstdint>

namespace qem::till::forecourt::driverkit {

struct ErrorLimits {
    int warnAt = 0;       // the count at which a warning goes to Error.Log; 0 for none
    int giveUpAt = 0;     // the count at which the pump is taken for stand-alone or damaged
    int afterGiveUp = 1;  // where the count starts again after that
    int afterAnswer = 1;  // what an answer sets it to
};

enum class ErrorStep { Counted, Warned, GaveUp };

// One failed poll: the count is judged as it stands, then the failure is counted.
ErrorStep countFailedPoll(std::int32_t& count, const ErrorLimits& limits);
inline void countAnswer(std::int32_t& count, const ErrorLimits& limits) { count = limits.afterAnswer; }

}  // namespace qem::till::forecourt::driverkit
