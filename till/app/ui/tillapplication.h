#pragma once
// The till program from its start to its end: the single-instance guard, the splash and the
// windows, the message loop. Owns the till's settings, session and services.

#include "common/launch/programlauncher.h"
#include "common/printer/cupsspooler.h"
#include "platform/clock/setting/timedatedsetter.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/qt/qtprompter.h"
#include "till/accounts/cashierauth.h"
#include "till/accounts/cashierlogin.h"
#include "till/accounts/cashiersession.h"
#include "till/accounts/tagenrolment.h"
#include "till/accounts/ui/cashierdesk.h"
#include "till/app/tillsession.h"
#include "till/app/ui/shiftclosedesk.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/soundeffectplayer.h"
#include "till/devices/soundevents.h"
#include "till/reports/reportrange.h"

#include <memory>
#include <optional>
#include <string>

namespace qem::till::app {

class MainScreenCore;
class TMainScreen;
class TillMenus;
class TillShiftEnd;
class TillSaleDesk;
class TillAccounts;
class TillAutoSales;

class TillApplication {
public:
    TillApplication();
    ~TillApplication();
    TillApplication(const TillApplication&) = delete;
    TillApplication& operator=(const TillApplication&) = delete;

    // A QApplication must exist. `argument` is the first command-line argument, handed to a
    // running till. Returns the process's exit code.
    int run(const std::string& argument);

    // Creates the main screen (once); the start-up's window rows call it.
    void createMainScreen();
    // Forecourt: starts the protocol host and its poll thread (once the main screen exists).
    void createProtocolHost();
    // The close the main screen's own close runs; also what a remote close request does.
    void closeMainScreen();

    // F5's confirmed path into the shift close (the key itself comes with the menus). Nothing
    // before the main screen exists or when the close window did not run.
    std::optional<shift::close::CloseOutcome> closeShift();

private:
    void attachForecourt();
    // The closed shift's report, printed once the event loop runs again.
    void queueShiftPrint(int shift);
    void attachMenus();
    void attachShiftEnd();

    core::settings::TillSettings settings_;
    TillSession session_;
    accounts::CashierSession cashier_;
    log::ErrorLog errorLog_;
    log::AppErrorLog appErrorLog_;
    log::SaleLog saleLog_;
    ui::qt::QtPrompter prompter_;
    core::settings::AttendantFile attendantFile_;
    accounts::LoginServices loginServices_;
    accounts::CashierDesk desk_;
    launch::DetachedLauncher launcher_;
    devices::SoundEffectPlayer wavePlayer_;
    devices::SoundEvents sounds_;
    printer::CupsSpooler spooler_;
    ShiftCloseDesk shiftClose_;
    accounts::TagEnrolment enrolment_{settings_};
    accounts::DebtorAuthorisation debtorAuthorisation_;
    clock::setting::TimedatedClockSetter clockSetter_;
    // The till reports' last range, kept from one report to the next.
    reports::ReportRange reportRange_;
    std::unique_ptr<MainScreenCore> core_;
    // Before the main screen, whose keys call into them until it is gone.
    std::unique_ptr<TillMenus> menus_;
    std::unique_ptr<TillShiftEnd> shiftEnd_;
    std::unique_ptr<TillAutoSales> autoSales_;
    // Before the main screen, which uses it until it is gone.
    std::unique_ptr<TillSaleDesk> saleDesk_;
    std::unique_ptr<TMainScreen> mainScreen_;
    // After the main screen, whose account windows it opens: it goes first.
    std::unique_ptr<TillAccounts> accounts_;
    bool closeRequested_ = false;
};

}  // namespace qem::till::app
