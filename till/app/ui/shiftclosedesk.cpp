/*
 * Finishes an interrupted shift close at start-up, runs a new one in its window, and prints a
 * shift's report. At start-up the unfinished close is reported before it is finished, and each
 * step has its own try block, so a standard exception in the first does not stop the second. The
 * start-up path does not print by itself but passes the shift number to the caller's callback.
 */
#include "till/app/ui/shiftclosedesk.h"

#include "platform/clock/clock.h"
#include "till/shift/close/closefinish.h"
#include "till/shift/close/reportprint.h"
#include "till/shift/close/ui/shiftclosewindow.h"

#include <exception>

namespace qem::till::app {

ShiftCloseDesk::ShiftCloseDesk(core::settings::TillSettings& settings, TillSession& session,
                               const core::settings::AttendantFile& attendants, const log::ErrorLog& errorLog,
                               const log::SaleLog& saleLog, ui::Prompter& prompter, printer::RawSpooler& spooler)
    : settings_(settings),
      session_(session),
      attendants_(attendants),
      errorLog_(errorLog),
      saleLog_(saleLog),
      prompter_(prompter),
      RPrint_(spooler)
{
}

void ShiftCloseDesk::finishPendingClose(const std::function<void(int shift)>& queuePrint)
{
    // Also called inside the catch blocks below, where a LogError let through would leave the
    // method and skip the steps after it, such as the message to the cashier.
    const auto logError = [this](const std::string& message) {
        try {
            errorLog_.WriteErrorLog(message);
        } catch (const log::LogError&) {
            // The cashier is told all the same.
        }
    };
    try {
        shift::close::reportUnfinishedClose(prompter_, logError);
    } catch (const std::exception& failure) {
        logError(std::string("Unfinished shift close not cleared at start-up - ") + failure.what());
    }
    try {
        const auto finished = shift::close::finishPendingShiftClose();
        // Queued only if a close was finished, it asks for its report and the caller gave a
        // callback; an empty queuePrint is allowed.
        if (finished && finished->PrintReport && queuePrint)
            queuePrint(finished->Shift);
    } catch (const std::exception& failure) {
        const std::string reason = failure.what();
        logError("Shift close not finished at start-up - " + reason);
        prompter_.error("The last shift close could not be finished; it is tried again at the next start.\n" +
                        reason);
    }
}

std::optional<shift::close::CloseOutcome> ShiftCloseDesk::closeShift(forecourt::host::TfrmMainProt* host,
                                                                     devices::DrawerAndCutter& drawer,
                                                                     shift::close::ShiftCloseLinks links,
                                                                     QWidget* parent)
{
    // Replaces any drawer link the caller had set, and must come before links is moved into the
    // services below. It holds drawer by reference, so it may not be called after the drawer is
    // gone.
    links.OpenCashDrawer = [&drawer] {
        drawer.OpenCashDrawer(shift::close::ShiftPrinterSlot.slot, shift::close::ShiftPrinterSlot.printer);
    };
    shift::close::ShiftCloseServices services{settings_, host,      attendants_,      errorLog_, saleLog_,
                                       clock::systemClock(), prompter_, std::move(links), {}};
    return shift::close::showShiftClose(services, session_.ShiftCloseArmed, parent);
}

void ShiftCloseDesk::printReport(int shift, devices::DrawerAndCutter& cutter)
{
    // The frame lasts for this one report, while RPrint_ is a member and is used again for the
    // next.
    domain::printing::PrintFrame frame(RPrint_, cutter);
    shift::close::PrintShiftReport(shift, frame, prompter_);
}

}  // namespace qem::till::app
