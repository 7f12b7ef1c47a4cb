/*
 * Keeps the mode in step in the ini file, the settings in memory and the running flag.
 * EnterAutoSaleMode drives one whole entry, from the question to the window's return.
 */
#include "till/core/autosale/autosalemode.h"

#include "platform/ui/prompter.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::core::autosale {

void AutoSaleModeState::enter(bool printSales)
{
    qem::settings::QemPosIniFile file = tillSettingsFile();
    file.write(qem::settings::qempos::Main::PrintAuto, printSales);
    file.write(qem::settings::qempos::Main::AutoActive, true);
    settings_.PrintAutoSales = printSales;
    settings_.AutoSaleActive = true;
    AutoSaleMode_ = true;
}

bool AutoSaleModeState::resume()
{
    // The flag must be clear as well, so a second call returns false and changes nothing.
    if (!settings_.AutoSaleActive || AutoSaleMode_)
        return false;
    AutoSaleMode_ = true;
    return true;
}

void AutoSaleModeState::leave()
{
    qem::settings::QemPosIniFile file = tillSettingsFile();
    file.write(qem::settings::qempos::Main::AutoActive, false);
    file.write(qem::settings::qempos::Main::PrintAuto, false);
    settings_.AutoSaleActive = false;
    settings_.PrintAutoSales = false;
    AutoSaleMode_ = false;
}

void EnterAutoSaleMode(AutoSaleModeState& mode, ui::Prompter& prompter, const AutoSaleEntry& entry)
{
    const bool printSales = prompter.askYesNo(ui::MessageKind::Information, "Do you wish to print sales?");
    mode.enter(printSales);
    // The slip comes first because the window call blocks until the window closes.
    if (printSales && entry.PrintShiftSlip)
        entry.PrintShiftSlip();
    if (entry.showAutoSales)
        entry.showAutoSales();
    // This clears the running flag alone; AutoActive stays set unless leave() ran while the window
    // was up.
    mode.windowReturned();
}

}  // namespace qem::till::core::autosale
