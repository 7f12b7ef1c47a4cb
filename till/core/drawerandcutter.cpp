/*
 * Sends the drawer kick and the paper cut to a receipt printer, and opens the serial drawer, as
 * the till settings say. Both public calls read the settings afresh, so a change applies from the
 * next call. `slot` picks the numbered settings and through them the printer's codes, while `key`
 * names the setting that holds the printer's name.
 */
#include "till/core/drawerandcutter.h"

#include "till/core/printercodes.h"
#include "till/core/tillsettingsfile.h"

#include <string>

namespace qem {
namespace {

constexpr const char* Printers = "Printers";
constexpr int ControllerDrawerCommand = 9;

// Slot 1 turns "PType" into "PType1".
std::string slotKey(std::string_view name, int slot) { return std::string(name) + std::to_string(slot); }

}  // namespace

DrawerAndCutter::DrawerAndCutter(TRAWPrinter& RPrn, TfrmCashDraw& frmCashDraw)
    : printer_(RPrn), cashDraw_(frmCashDraw)
{
}

void DrawerAndCutter::OpenCashDrawer(int slot, std::string_view key)
{
    const IniFile settings = tillSettingsFile();
    const PrinterCodes codes = printerCodes(settings.readString(Printers, slotKey("PType", slot)));
    const bool printerDrawer = settings.readBool(Printers, slotKey("CDrawer", slot), false);
    const bool controllerDrawer = settings.readBool(Printers, "GilDrawer", false);
    const bool serialDrawer = settings.readBool("CashDraw", "Enable", false);

    // The kick needs both the slot's setting and a code for its printer type; the serial drawer is
    // tested separately, so one call may open both.
    if (printerDrawer && codes.drawerKick) {
        printer_.DocumentTitle = "Draw";
        printer_.PrinterName = settings.readString(Printers, key);
        printer_.BeginDoc();
        printer_.Write(*codes.drawerKick);
        printer_.EndDoc();
    }
    if (controllerDrawer) SendControllerCommand(ControllerDrawerCommand);
    if (serialDrawer) cashDraw_.OpenDrawer();
}

void DrawerAndCutter::SendPrinterCodes(int slot, std::string_view key)
{
    const IniFile settings = tillSettingsFile();
    const PrinterCodes codes = printerCodes(settings.readString(Printers, slotKey("PType", slot)));
    const bool cutter = settings.readBool(Printers, slotKey("SPrn", slot), false);
    // Set even when no cut follows, so printer_ is left pointing at this printer.
    printer_.PrinterName = settings.readString(Printers, key);
    if (cutter && codes.cutCode) {
        printer_.BeginDoc();
        printer_.WriteLn(*codes.cutCode);
        printer_.EndDoc();
    }
}

void DrawerAndCutter::SendControllerCommand(int) {}

}  // namespace qem
