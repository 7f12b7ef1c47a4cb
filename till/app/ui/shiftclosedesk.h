#pragma once
// The shift close as this till runs it: the close's services over the till's own settings, logs,
// forecourt and screen, the window F5's confirmed path shows, the print of the closed shift's
// report, and at the start the finishing of a close the till died in.

#include "common/printer/rawprinter.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/app/tillsession.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/drawerandcutter.h"
#include "till/shift/close/shiftclose.h"

#include <functional>
#include <optional>

class QWidget;

namespace qem::till::app {

class ShiftCloseDesk {
public:
    // All must outlive the desk.
    ShiftCloseDesk(core::settings::TillSettings& settings, TillSession& session,
                   const core::settings::AttendantFile& attendants, const log::ErrorLog& errorLog,
                   const log::SaleLog& saleLog, ui::Prompter& prompter, printer::RawSpooler& spooler);

    // At the till's start, before the settings are read and anybody logs in. A report the
    // finished close still owes its printer goes to `queuePrint`; a close that died before its
    // commit is cleared away and told.
    void finishPendingClose(const std::function<void(int shift)>& queuePrint);

    // F5's confirmed path: the close window over `parent`, run once. `host` is the forecourt
    // (none without pumps), `drawer` the main screen's; the links are the main screen's part
    // (the drawer's is filled in here).
    std::optional<shift::close::CloseOutcome> closeShift(forecourt::host::TfrmMainProt* host,
                                                         devices::DrawerAndCutter& drawer,
                                                         shift::close::ShiftCloseLinks links, QWidget* parent);

    // The closed shift's report on the shift printer; `cutter` cuts the paper.
    void printReport(int shift, devices::DrawerAndCutter& cutter);

private:
    core::settings::TillSettings& settings_;
    TillSession& session_;
    const core::settings::AttendantFile& attendants_;
    const log::ErrorLog& errorLog_;
    const log::SaleLog& saleLog_;
    ui::Prompter& prompter_;
    printer::TRAWPrinter RPrint_;
};

}  // namespace qem::till::app
