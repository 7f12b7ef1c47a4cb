/*
 * Opens cash drawers and cuts paper according to the settings of a printer slot. The slot's model
 * gives the control codes, and a switch in the settings decides whether they are sent. Drawer kick
 * and cut each go out as a print job of their own on the shared slip printer, whose name is set
 * anew before each job.
 */
#include "till/devices/drawerandcutter.h"

#include "till/core/tillsettingsfile.h"
#include "till/devices/printercodes.h"

namespace qem::till::devices {
namespace {

constexpr int ControllerDrawerCommand = 9;

}  // namespace

DrawerAndCutter::DrawerAndCutter(printer::TRAWPrinter& RPrn, TfrmCashDraw& frmCashDraw)
    : printer_(RPrn), cashDraw_(frmCashDraw)
{
}

void DrawerAndCutter::OpenCashDrawer(int slot, const qem::settings::QemPosKey<std::string>& printer)
{
    namespace k = qem::settings::qempos::Printers;
    // The switches are all read before the first drawer is opened, so a failure in reading them
    // opens none.
    const qem::settings::QemPosIniFile settings = core::tillSettingsFile();
    const PrinterCodes codes = printerCodes(settings.read(k::PType(slot)));
    const bool printerDrawer = settings.read(k::CDrawer(slot));
    const bool controllerDrawer = settings.read(k::GilDrawer);
    const bool serialDrawer = settings.read(qem::settings::qempos::CashDraw::Enable);

    // A model without a kick code sends no job even when its switch is on.
    if (printerDrawer && codes.drawerKick) {
        printer_.DocumentTitle = "Draw";
        printer_.PrinterName = settings.read(printer);
        printer_.BeginDoc();
        printer_.Write(*codes.drawerKick);
        printer_.EndDoc();
    }
    if (controllerDrawer) SendControllerCommand(ControllerDrawerCommand);
    if (serialDrawer) cashDraw_.OpenDrawer();
}

void DrawerAndCutter::SendPrinterCodes(int slot, const qem::settings::QemPosKey<std::string>& printer)
{
    namespace k = qem::settings::qempos::Printers;
    const qem::settings::QemPosIniFile settings = core::tillSettingsFile();
    const PrinterCodes codes = printerCodes(settings.read(k::PType(slot)));
    const bool cutter = settings.read(k::SPrn(slot));
    // Set even when no cut follows, so the shared printer keeps this name afterwards.
    printer_.PrinterName = settings.read(printer);
    if (cutter && codes.cutCode) {
        printer_.BeginDoc();
        printer_.WriteLn(*codes.cutCode);
        printer_.EndDoc();
    }
}

void DrawerAndCutter::SendControllerCommand(int) {}

}  // namespace qem::till::devices
