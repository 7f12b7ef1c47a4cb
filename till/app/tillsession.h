#pragma once
// The till's running state beside the cashier's (accounts::CashierSession): whether the poll
// thread must stop, whether the main screen may close, the accounting period.

namespace qem::till {

struct TillSession {
    // Set by the shutdown so that the poll thread leaves its loop.
    bool StopPolling = false;
    bool CloseAllowed = false;
    int ActivePeriod = 0;
};

}  // namespace qem::till
