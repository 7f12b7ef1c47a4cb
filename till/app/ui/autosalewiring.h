#pragma once
// Auto-sale mode on the main screen: Ctrl+Home and the manager menu's entry 3 enter it, the
// activation resumes it, the window stays up while it lasts, and the posting prints each auto
// sale through it. Every record goes to the receipt printer, also in a resumed mode.

#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/core/autosale/autosalemode.h"
#include "till/core/settings/tillsettings.h"

#include <string>

class QWidget;

namespace qem::till::accounts {
class CashierDesk;
}

namespace qem::till::app {

class TMainScreen;
class TillSaleDesk;

struct AutoSaleWiringServices {
    core::settings::TillSettings& settings;
    ui::Prompter& prompter;
    clock::Clock& clock;
    const log::ErrorLog& errorLog;
    TillSaleDesk& desk;                  // the main screen's printer RPrn
    accounts::CashierDesk* cashierDesk;  // the supervisor check; none: no negative drops
};

class TillAutoSales {
public:
    // All must outlive this object. Sets the main screen's Ctrl+Home and activation.
    TillAutoSales(AutoSaleWiringServices services, TMainScreen& screen);

    bool AutoSaleMode() const { return mode_.AutoSaleMode(); }
    // Ctrl+Home and the manager menu's entry 3.
    void enter(QWidget* parent);
    // TMainScreen.PrintAutoSaleLine.
    void PrintAutoSaleLine(const std::string& time, int pump, const std::string& money, const std::string& attendant);

private:
    void resume();
    void showAutoSales(QWidget* parent);
    void printDropSheet();
    void PrintShiftSlip();

    AutoSaleWiringServices services_;
    TMainScreen& screen_;
    core::autosale::AutoSaleModeState mode_;
};

}  // namespace qem::till::app
