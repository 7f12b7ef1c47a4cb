#pragma once
// The entries of the main window that check or choose something before their window opens. The
// choosers and windows are steps handed in, so the checks run without a display.

#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

// Rows of a work table of alias MivoBack; a table that cannot be opened counts as none.
int WorkTableRows(std::string_view table);

// Purchases and stock takes exclude each other: each opens only while the other's work table
// (StTake for purchases, InvTemp for stock takes) is empty, else a warning says why.
void OpenPurchases(ui::Prompter& prompter, const Opener& purchaseWindow);
void OpenStockTake(ui::Prompter& prompter, const Opener& stockTakeWindow);

// The account chooser, then `window` only when both chosen values are set.
void OpenForChosenAccount(const BackOfficeSession& session, const Opener& chooseAccount, const Opener& window);

// The shift import window; afterwards, also after its failure, the side panel's shift ranges are
// reloaded for the active period and the year the import began in.
void ImportShifts(const BackOfficeSession& session, clock::Clock& clock, const Opener& importWindow,
                  const std::function<void(int period, int year)>& reloadShiftRanges);

// The back office's error log, <root>\MivoBack\Error.Log, on this machine.
std::filesystem::path ErrorLogFile(const BackOfficeSession& session);

// The windows behind the entries above, set by the tasks that bring them; an entry whose windows
// are missing is not registered and shows greyed.
struct EntryWindows {
    Opener purchases;
    Opener stockTake;
    Opener chooseAccount;
    Opener vehicles;
    Opener drivers;
    Opener importShifts;
    std::function<void(int period, int year)> reloadShiftRanges;
};

struct EntryServices {
    BackOfficeSession& session;
    ui::Prompter& prompter;
    clock::Clock& clock;
};

// Registers the entries above whose windows are given.
void RegisterEntrySteps(OpenerRegistry& openers, EntryServices services, const EntryWindows& windows);

}  // namespace qem::backoffice::core
