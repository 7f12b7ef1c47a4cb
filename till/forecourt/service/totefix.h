#pragma once
// The supervisor's realignment of a pump's stored totaliser readings after a variance: on init
// the readings at rest become the sale readings (and, when the pump is not delivering, the call
// readings); on call the call readings become the sale readings where they differ. The pump's
// variance is cleared, so its next handshake runs on the realigned readings.

#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "platform/log/errorlogwriter.h"
#include "till/forecourt/driverkit/driverlinks.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <string>

namespace qem::till::forecourt::service {

struct ToteFixEnvironment {
    PumpStates& pumps;
    std::function<int()> PumpCount;
    ui::Prompter& prompter;
    log::ErrorLogWriter writeErrorLog;
    const log::SaleLog& saleLog;
    // The supervisor check (TPasswordDlg1) accepted someone who holds right Seven.
    std::function<bool()> supervisorAllows;
    std::function<void()> ShowNoRightsWarning;
};

class TotaliserFixes {
public:
    explicit TotaliserFixes(ToteFixEnvironment environment) : env_(std::move(environment)) {}

    // Panel38Click and Panel39Click: the fix of the pump in the number box. True when a pump's
    // readings were realigned.
    bool fix(driverkit::ToteFix kind, const std::string& pumpText);

private:
    ToteFixEnvironment env_;
};

// Timer4: the panel is up exactly while a pump from 1 to PumpCount (pump 1 always) has a variance.
bool anyPumpVariance(const PumpStates& pumps, int pumpCount);

}  // namespace qem::till::forecourt::service
