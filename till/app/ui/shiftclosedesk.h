#pragma once
// The shift close as this till runs it: the close's services over the till's own settings, logs,
// forecourt and screen, the window F5's confirmed path shows, the print of the closed shift's
// report, and at the start the finishing of a close the till died in.

#include "common/printer/rawprinter.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/app/tillsession.h"
#include "till/core/drawerandcutter.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"
#include "till/shift/close/shiftclose.h"

#include <functional>
#include <optional>

class QWidget;

namespace qem::till {

class ShiftCloseDesk {
public:
    // All must outlive the desk.
    ShiftCloseDesk(TillSettings& settings, TillSession& session, const AttendantFile& attendants,
                   const ErrorLog& errorLog, const SaleLog& saleLog, ui::Prompter& prompter, RawSpooler& spooler);

    // At the till's start, before the settings are read and anybody logs in. A report the
    // finished close still owes its printer goes to `queuePrint`.
    void finishPendingClose(const std::function<void(int shift)>& queuePrint);

    // F5's confirmed path: the close window over `parent`, run once. `host` is the forecourt
    // (none without pumps), `drawer` the main screen's; the links are the main screen's part
    // (the drawer's is filled in here).
    std::optional<shift::CloseOutcome> closeShift(TfrmMainProt* host, DrawerAndCutter& drawer,
                                                  shift::ShiftCloseLinks links, QWidget* parent);

    // The closed shift's report on the shift printer; `cutter` cuts the paper.
    void printReport(int shift, DrawerAndCutter& cutter);

private:
    TillSettings& settings_;
    TillSession& session_;
    const AttendantFile& attendants_;
    const ErrorLog& errorLog_;
    const SaleLog& saleLog_;
    ui::Prompter& prompter_;
    TRAWPrinter RPrint_;
};

}  // namespace qem::till
