/*
 * Sets one bit for each counter that differs between two readings, however far it moved; testing
 * with != also notices a counter that wrapped round.
 */
#include "common/comm/linecounters.h"

namespace qem::comm {

int lineErrorMask(const LineCounters& before, const LineCounters& now)
{
    int mask = 0;
    if (now.bufferOverrun != before.bufferOverrun) mask |= CE_RXOVER;
    if (now.overrun != before.overrun) mask |= CE_OVERRUN;
    if (now.parity != before.parity) mask |= CE_RXPARITY;
    if (now.frame != before.frame) mask |= CE_FRAME;
    if (now.breaks != before.breaks) mask |= CE_BREAK;
    return mask;
}

}  // namespace qem::comm
