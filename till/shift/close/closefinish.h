#pragma once
// The steps of a shift close after its commit, each of which can be run again: the report filed
// (this close's part after what the file held before it), [Main] Shiftnumber, the settings the
// sections reset, the sale trace into the closed shift's folder (Sale.Log and EOSError.Log) and
// emptied for the new shift, the retention, and last, with the record of the pending close, the
// company record's shift number of this till, so that the back office finds the folder and the
// report complete once the company record says the shift is closed.

#include "platform/ui/prompter.h"
#include "till/shift/close/closejournal.h"

#include <functional>
#include <optional>
#include <string>

namespace qem::till::shift::close {

// Each step runs on its own and is marked when done; one that fails is left to the next call
// while the others go on (the trace is emptied only once it is filed). Throws when any failed,
// naming them; the company record and the removal of the record wait until every step is done.
void finishClose(PendingClose close, const CloseCheckpoint& checkpoint = {});

// At the till's start, before any log-in: finishes a close that committed before the till died
// and returns it (its report is still to be printed when it asked to be); an uncommitted close
// has left nothing to finish.
std::optional<PendingClose> finishPendingShiftClose(const CloseCheckpoint& checkpoint = {});

// At the till's start: a close that died before its commit has left its mark and perhaps a
// half-made folder of the shift it tried to close. Both are cleared, the cashier is told that the
// shift is still open and Error.Log hears of it; returns that shift.
std::optional<int> reportUnfinishedClose(ui::Prompter& prompter, const std::function<void(const std::string&)>& logError);

// What the cashier and Error.Log are told of it.
std::string unfinishedCloseMessage(int shift);

// After a close that rolled back while the till ran: its mark and half-made folder go.
void clearUnfinishedClose(int shift);

// Writes the number into the company record's field of the till; a till name outside the
// table of tills writes nothing. Throws the engine's errors.
void StoreTillShiftNumber(std::string_view tillName, int shift);

}  // namespace qem::till::shift::close
