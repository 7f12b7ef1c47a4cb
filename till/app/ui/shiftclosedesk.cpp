#include "till/app/ui/shiftclosedesk.h"

#include "platform/clock/clock.h"
#include "till/shift/close/closefinish.h"
#include "till/shift/close/reportprint.h"
#include "till/shift/close/ui/shiftclosewindow.h"

#include <exception>

namespace qem::till {

ShiftCloseDesk::ShiftCloseDesk(TillSettings& settings, TillSession& session, const AttendantFile& attendants,
                               const ErrorLog& errorLog, const SaleLog& saleLog, ui::Prompter& prompter,
                               RawSpooler& spooler)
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
    try {
        const auto finished = shift::finishPendingShiftClose();
        if (finished && finished->PrintReport && queuePrint)
            queuePrint(finished->Shift);
    } catch (const std::exception& failure) {
        const std::string reason = failure.what();
        try {
            errorLog_.WriteErrorLog("Shift close not finished at start-up - " + reason);
        } catch (const LogError&) {
            // The cashier is told below.
        }
        prompter_.error("The last shift close could not be finished; it is tried again at the next start.\n" +
                        reason);
    }
}

std::optional<shift::CloseOutcome> ShiftCloseDesk::closeShift(TfrmMainProt* host, DrawerAndCutter& drawer,
                                                               shift::ShiftCloseLinks links, QWidget* parent)
{
    links.OpenCashDrawer = [&drawer] {
        drawer.OpenCashDrawer(shift::ShiftPrinterSlot.slot, shift::ShiftPrinterSlot.printer);
    };
    shift::ShiftCloseServices services{settings_, host,      attendants_,      errorLog_, saleLog_,
                                       systemClock(), prompter_, std::move(links), {}};
    return shift::showShiftClose(services, session_.ShiftCloseArmed, parent);
}

void ShiftCloseDesk::printReport(int shift, DrawerAndCutter& cutter)
{
    PrintFrame frame(RPrint_, cutter);
    shift::PrintShiftReport(shift, frame, prompter_);
}

}  // namespace qem::till
