#pragma once
// The till's running state beside the cashier's (accounts::CashierSession): whether the poll
// thread must stop, whether the main screen may close, whether a shift close is armed, the
// accounting period.

namespace qem::till::app {

struct TillSession {
    // Set by the shutdown so that the poll thread leaves its loop.
    bool StopPolling = false;
    bool CloseAllowed = false;
    // Set by F5 when the cashier confirms the shift change; the close runs once per setting.
    bool ShiftCloseArmed = false;
    int ActivePeriod = 0;
};

}  // namespace qem::till::app
