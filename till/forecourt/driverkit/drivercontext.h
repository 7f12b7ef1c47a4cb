#pragma once
// What every driver is given when its family is created: the shared per-pump state, the loaded
// configuration, the poll switches, the posting, the screen and the links to the rest of the
// till, the clock and the pacer its waits go through, and where its serial lines come from.

#include "common/comm/serialline.h"
#include "platform/clock/clock.h"
#include "platform/log/errorlogwriter.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/driverkit/driverlinks.h"
#include "till/forecourt/driverkit/forecourtconfig.h"
#include "till/forecourt/driverkit/forecourtscreen.h"
#include "till/forecourt/driverkit/pollflags.h"
#include "till/forecourt/driverkit/salehandover.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/pumpstate.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace qem::till::forecourt::driverkit {

// A serial line for a driver's port; the till's is the machine's serial device.
using SerialLineFactory = std::function<std::unique_ptr<comm::SerialLine>()>;

// What the shift close tells the drivers that file their readings in the totaliser history: the
// active period and the shift being closed, as the close read them before its totaliser passes.
struct ShiftCloseStamp {
    int Period = 0;
    std::string Shift;
};

struct DriverContext {
    PumpStates& pumps;
    const ForecourtConfig& config;
    const core::settings::TillSettings& settings;
    const PollFlags& polling;
    SaleHandOver& sales;
    ForecourtScreen& screen;
    const DriverLinks& links;
    clock::Clock& clock;  // the time of day; every wait goes through the pacer
    pacing::Pacer& pacer;
    log::ErrorLogWriter writeErrorLog;
    // Unset: the machine's serial devices. Tests plug in a simulated loop.
    SerialLineFactory serialLines;
    // Set by the shift close before its passes; read only by shift reads.
    ShiftCloseStamp ShiftClose{};
    // The host's FirstPollCycle: from start-up until the poll thread has gone once over all
    // pumps. Unset: over.
    const std::atomic<bool>* FirstPollCycle = nullptr;

    bool firstPollCycle() const { return FirstPollCycle && FirstPollCycle->load(); }
};

}  // namespace qem::till::forecourt::driverkit
