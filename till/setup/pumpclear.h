#pragma once
// The technical menu's clear of a pump that hangs in a sale: the pump's pending sale is posted
// first, and only once it is posted (or there is none) is the pump's sale state forgotten, its
// file deleted for the driver to rebuild, and its hoses reset on the controller. The posting and
// the reset wait on the forecourt's pacer, so the clear is a task.

#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/forecourt/driverkit/forecourtscreen.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/driverkit/salehandover.h"
#include "till/forecourt/pacing/task.h"
#include "till/forecourt/pumpstate.h"

#include <functional>

namespace qem::till::setup {

struct PumpClearForecourt {
    forecourt::PumpStates& pumps;
    forecourt::driverkit::SaleHandOver& sales;
    forecourt::driverkit::ForecourtScreen& screen;
    // The driver that polls the pump; nothing when this till has none for it.
    std::function<forecourt::driverkit::PumpDriver*(int pump)> driverOf;
};

enum class PumpClearOutcome {
    Cancelled,      // no pump was named
    NotAPump,       // the entry names no pump 1 to 32; nothing happened
    SaleNotPosted,  // the pending sale could not be posted; nothing was cleared
    Cleared,
};

class PumpClear {
public:
    // All must outlive the object.
    PumpClear(PumpClearForecourt forecourt, ui::Prompter& prompter, const log::ErrorLog& errorLog,
              const log::SaleLog& saleLog);

    // Asks " Reset Pump " for the pump, then clears it.
    forecourt::pacing::Task<PumpClearOutcome> run();
    forecourt::pacing::Task<PumpClearOutcome> clear(int pump);

private:
    void note(const std::string& line) const;
    // The pump's seven step flags, its file and, on the controller, its hoses.
    forecourt::pacing::Task<> ResetPumpState(int pump);

    PumpClearForecourt forecourt_;
    ui::Prompter& prompter_;
    const log::ErrorLog& errorLog_;
    const log::SaleLog& saleLog_;
};

}  // namespace qem::till::setup
