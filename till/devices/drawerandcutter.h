#pragma once
// The main screen's drawer and cutter operations: a drawer kick through the slot's printer, a
// drawer on the pump controller, the serial drawer, and the paper cut after a slip or report.
// Every call reads section "Printers" again. Slots: 1 "Receipt", 2 "Report", 3 "Shift",
// 4 "Drop"; callers pass the slot number with the key of its printer.

#include "common/printer/rawprinter.h"
#include "common/settings/qemposini.h"
#include "domain/printing/printframe.h"
#include "till/devices/cashdraw.h"

#include <string>

namespace qem::till::devices {

class DrawerAndCutter final : public domain::printing::PaperCutter {
public:
    // RPrn is the main screen's slip printer; both must outlive this object.
    DrawerAndCutter(printer::TRAWPrinter& RPrn, TfrmCashDraw& frmCashDraw);

    // Opens every drawer the settings name for the slot; a till may open two for one sale.
    void OpenCashDrawer(int slot, const qem::settings::QemPosKey<std::string>& printer);
    // Cuts the paper after a slip or report when the slot's printer has a cutter to drive.
    void SendPrinterCodes(int slot, const qem::settings::QemPosKey<std::string>& printer) override;
    // No command to the pump controller is defined; callers still make the call at its place.
    void SendControllerCommand(int command);

private:
    printer::TRAWPrinter& printer_;
    TfrmCashDraw& cashDraw_;
};

}  // namespace qem::till::devices
