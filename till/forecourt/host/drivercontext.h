#pragma once
// What every driver is given when the host creates it: the shared per-pump state, the loaded
// configuration, the poll switches, the locks of the driver families, and the services it calls.

#include "platform/clock/clock.h"
#include "till/core/errorlogwriter.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/host/forecourtconfig.h"
#include "till/forecourt/host/forecourtscreen.h"
#include "till/forecourt/host/pollflags.h"
#include "till/forecourt/host/salehandover.h"
#include "till/forecourt/pumpstate.h"

#include <mutex>
#include <string>

namespace qem {

// The drivers of one family hold their lock around short stretches of per-pump status handling.
// Every poll runs in the main thread, so they never contend; recursive, as a driver may re-enter
// its own stretch through the posting.
struct DriverLocks {
    std::recursive_mutex GilbarcoLock;
    std::recursive_mutex TokheimLock;
    std::recursive_mutex AgwLock;
    std::recursive_mutex WayneDirectLock;
    std::recursive_mutex WayneDirectBLock;
};

// What the shift close tells the drivers that file their readings in the totaliser history: the
// active period and the shift being closed, as the close read them before its totaliser passes.
struct ShiftCloseStamp {
    int Period = 0;
    std::string Shift;
};

struct DriverContext {
    PumpStates& pumps;
    const ForecourtConfig& config;
    const TillSettings& settings;
    const PollFlags& polling;
    DriverLocks& locks;
    SaleHandOver& sales;
    ForecourtScreen& screen;
    Clock& clock;
    ErrorLogWriter writeErrorLog;
    // Set by the shift close before its passes; read only by shift reads.
    ShiftCloseStamp ShiftClose{};
};

}  // namespace qem
