/*
 * Judges a pump's failure count against its maker's limits before raising it.
 */
#include "till/forecourt/driverkit/errorcount.h"

namespace qem::till::forecourt::driverkit {

ErrorStep countFailedPoll(std::int32_t& count, const ErrorLimits& limits)
{
    ErrorStep step = ErrorStep::Counted;
    if (limits.warnAt > 0 && count == limits.warnAt)
        step = ErrorStep::Warned;
    if (count == limits.giveUpAt) {
        step = ErrorStep::GaveUp;
        // The increment below still applies: with afterGiveUp 1 the count leaves as 2.
        count = limits.afterGiveUp;
    }
    ++count;
    return step;
}

}  // namespace qem::till::forecourt::driverkit
