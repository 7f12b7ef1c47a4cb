#pragma once
// The main screen's work that needs no window: what its creation reads and starts, its
// activation, its caption, its timers' checks, and the close and shutdown with the stop flags it
// leaves for the station's other programs. The window calls these from its handlers.

#include "common/launch/programlauncher.h"
#include "platform/clock/clock.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/accounts/cashiersession.h"
#include "till/app/activationlogin.h"
#include "till/app/tillsession.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/soundevents.h"

#include <memory>
#include <optional>
#include <string>

namespace qem::till::app {

struct MainScreenServices {
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
    const log::AppErrorLog& appErrorLog;
    const log::SaleLog& saleLog;
    clock::Clock& clock;
    launch::ProgramLauncher& launcher;
    devices::SoundEvents& sounds;
};

struct CreationOutcome {
    // The company or the open-sale table failed: the main screen closes once its loop runs.
    bool closeAtOnce = false;
    // The active period could not be read: the application ends once its loop runs.
    bool quitRequested = false;
};

struct ClockTexts {
    std::string time;
    std::string date;
};

class MainScreenCore {
public:
    // All must outlive the core.
    MainScreenCore(core::settings::TillSettings& settings, TillSession& session, accounts::CashierSession& cashier,
                   MainScreenServices services);
    ~MainScreenCore();
    MainScreenCore(const MainScreenCore&) = delete;
    MainScreenCore& operator=(const MainScreenCore&) = delete;

    CreationOutcome FormCreate();
    // The activation's attendant-file test and log-in. Without a `login`, polling starts only
    // where no log-in is required.
    void FormActivate(const ActivationLogin& login);

    // The window caption, from the settings file and the logged-in cashier.
    std::string ShowStatusCaption() const;
    ClockTexts Timer2Timer() const;
    // True when another program set [Main] CloseProgram: the main screen closes.
    bool tmr1Timer() const;

    // The close of the main window: clears the close flag and shuts down. Runs once; a later
    // call does nothing, so a remote close and a close flag never shut down twice.
    void FormCloseQuery();
    void ShutDownPos();
    void FormDestroy();

    int GetActivePeriod();
    // A shift change closes the open sale's table while the close runs, and opens it again after.
    void closeSaleTemp();
    void reopenSaleTemp();
    // 1: asks the smart-card program to end; other values write nothing.
    void SetCardProgramStop(int value);

    const std::string& shiftNumberText() const { return settings_.ShiftNumberText; }
    // The change label's text before any sale: the currency symbol and a zero amount.
    static std::string initialChangeText();

private:
    bool openCompany();
    std::optional<int> readActivePeriod();
    bool openSaleTemp();
    void startCompanionPrograms();
    void note(std::string_view line) const;
    // Tells the cashier of a lost database server in its own words; false for any other failure.
    bool toldServerGone(const db::DbError& error) const;
    std::string stampedLine(std::string_view event) const;

    core::settings::TillSettings& settings_;
    TillSession& session_;
    accounts::CashierSession& cashier_;
    MainScreenServices services_;
    std::unique_ptr<db::Table> saleTemp_;  // TabSaleTempData: open for the sale grid
    bool closed_ = false;
};

}  // namespace qem::till::app
