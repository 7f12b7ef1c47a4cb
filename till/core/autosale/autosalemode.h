#pragma once
// Auto-sale mode: while it lasts a finished delivery is booked at once, without the cashier.
// [Main] AutoActive stays 1 for as long as the mode lasts, so a till that stops in it resumes it
// at its next start; [Main] PrintAuto says whether each auto sale is printed. The settings' copies
// (AutoSaleActive, PrintAutoSales) follow every change, so the posting prints as the last entry
// chose.

#include "platform/ui/prompter.h"
#include "till/core/settings/tillsettings.h"

#include <functional>

namespace qem::till::core::autosale {

class AutoSaleModeState {
public:
    // `settings` must outlive the mode; its AutoSaleActive and PrintAutoSales are kept here.
    explicit AutoSaleModeState(settings::TillSettings& settings) : settings_(settings) {}

    bool AutoSaleMode() const { return AutoSaleMode_; }
    bool PrintAutoSales() const { return settings_.PrintAutoSales; }

    // An entry (Ctrl+Home, the manager menu): PrintAuto as chosen and AutoActive := 1.
    void enter(bool printSales);
    // The main screen's activation: the mode resumes when the till was left in it. True when it did.
    bool resume();
    // "Exit AutoSales Mode" answered Yes: AutoActive and PrintAuto := 0.
    void leave();
    // The caller that showed the window takes over once it returns.
    void windowReturned() { AutoSaleMode_ = false; }

private:
    settings::TillSettings& settings_;
    bool AutoSaleMode_ = false;
};

// What an entry does once the mode is chosen: the shift's log-in slip heads the printed sales,
// and the auto-sale window shows for as long as the mode lasts.
struct AutoSaleEntry {
    std::function<void()> PrintShiftSlip;
    std::function<void()> showAutoSales;  // modal
};

// Ctrl+Home and the manager menu's entry 3: asks "Do you wish to print sales?", enters the mode
// and shows the window.
void EnterAutoSaleMode(AutoSaleModeState& mode, ui::Prompter& prompter, const AutoSaleEntry& entry);

}  // namespace qem::till::core::autosale
