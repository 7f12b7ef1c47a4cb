#pragma once
// The shift close (RunShiftEnd), in three stages so that a till that dies anywhere comes back
// with the old shift intact, or with the new shift started and the old one filed:
//  a. nothing is changed yet: the settings and the active period are read once (an unreadable
//     company record refuses the close), polling is stopped, a poll under way is let end and the
//     totalisers are read; these waits go through the forecourt's pacer, so the till serves its
//     screen meanwhile;
//  b. one transaction over TempData, ConfigData, PermData and the shift's folder: the log-out,
//     the copy of the shift's tables (each verified), the report sections with their resets,
//     the new shift's tables, pay types and log-ins, the attendants' shift totals, and the record
//     of the close's remaining steps. A failing section is written to the sale trace and the
//     close goes on; any other failure rolls everything back: the old shift stays open, the
//     cashier gets one message, Error.Log one line. Polling resumes when the stage ends; no
//     dialog is shown inside it;
//  c. after the commit, the steps outside the tables (closefinish.h), which the next start
//     finishes when the till dies among them; then the report is printed as a queued call.

#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/pacing/task.h"
#include "till/shift/close/closescreen.h"
#include "till/shift/close/shiftcloserun.h"

#include <functional>

namespace qem::till::shift::close {

// The main screen's part in the close; absent ones do nothing.
struct ShiftCloseLinks {
    std::function<void()> OpenCashDrawer;  // slot 3, "Shift"
    std::function<void()> ShowStatusCaption;
    std::function<void(int shift)> showShiftNumber;  // lblShiftNumber
    // Prints the closed shift's report once the close has returned to the event loop.
    std::function<void(int shift)> queuePrint;
};

struct ShiftCloseServices {
    core::settings::TillSettings& settings;  // CurrentShift and ShiftCounter move on to the new shift
    forecourt::host::TfrmMainProt* host;      // the forecourt; none on a till without pumps
    const core::settings::AttendantFile& attendants;
    const log::ErrorLog& errorLog;
    const log::SaleLog& saleLog;
    clock::Clock& clock;
    ui::Prompter& prompter;
    ShiftCloseLinks links;
    CloseCheckpoint checkpoint;
};

enum class CloseOutcome {
    Closed,
    Refused,     // nothing was changed
    RolledBack,  // the old shift stays open
};

inline constexpr const char* PeriodUnreadableMessage = "Unable to read active period number";

// The close as a task; on a pacer that waits at once (and on a till without pumps) it has ended
// when it returns. Its stages b and c run without a wait, so no poll runs inside the transaction.
// Dropping the task before its end leaves the old shift open and resumes polling.
forecourt::pacing::Task<CloseOutcome> RunShiftEnd(ShiftCloseServices& services, CloseScreen& screen);

}  // namespace qem::till::shift::close
