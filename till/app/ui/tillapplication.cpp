/*
 * Runs the till from start to close. run() claims the single instance, lets the program block ask
 * for the windows by class name while the splash is up, then shows the main screen and enters the
 * event loop. createMainScreen builds the core, screen, sale, accounts, auto sales, forecourt,
 * menus and shift end around the settings, session and logs held by TillApplication;
 * createProtocolHost has to come after it. Many callbacks look up their partner only when they
 * run, so a part can use one that is built later. Close requests from another process and from the
 * menus end in closeMainScreen.
 */
#include "till/app/ui/tillapplication.h"

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/clock/clock.h"
#include "platform/db/transaction.h"
#include "platform/ipc/guardaddress.h"
#include "platform/ipc/instanceguard.h"
#include "platform/text/regionalsettings.h"
#include "platform/ui/qt/guardedapplication.h"
#include "till/app/mainscreencore.h"
#include "till/app/programblock.h"
#include "till/app/splash.h"
#include "till/app/tillnames.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/accountwiring.h"
#include "till/app/ui/autosalewiring.h"
#include "till/app/ui/forecourtwiring.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/menuwiring.h"
#include "till/app/ui/shiftendwiring.h"
#include "till/app/ui/splashwindow.h"
#include "till/app/ui/tillforecourt.h"
#include "till/forecourt/pumpsidle.h"
#include "till/reports/ui/reportswindow.h"
#include "till/setup/ui/backupwindow.h"
#include "till/setup/ui/tankgaugewindow.h"
#include "till/setup/ui/windowhelpers.h"
#include "till/shift/cash/ui/cashofficewindows.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <exception>
#include <iostream>

namespace qem::till::app {

namespace {

// Turns the class names the program block asks for into calls on the application, which owns the
// windows.
class TillWindows final : public StartUpWindows {
public:
    explicit TillWindows(TillApplication& application) : application_(application) {}

    void setApplicationTitle(std::string_view title) override
    {
        // The name, not the display name, which some desktops append to every window caption.
        QApplication::setApplicationName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    }

    void createWindow(std::string_view windowClass) override
    {
        // Another name is passed over, with no window and no error.
        if (windowClass == "TMainScreen")
            application_.createMainScreen();
        else if (windowClass == "TfrmMainProt")  // forecourt: the protocol host comes last
            application_.createProtocolHost();
    }

private:
    TillApplication& application_;
};

}  // namespace

// errorLog_.writer() is called while the launcher and the sounds are being built, so the class
// must declare the log before them: members are initialised in the order of declaration, not in
// the order written here.
TillApplication::TillApplication()
    : errorLog_(clock::systemClock()),
      appErrorLog_(clock::systemClock()),
      saleLog_(clock::systemClock()),
      attendantFile_(settings_, errorLog_),
      loginServices_{clock::systemClock(), prompter_, errorLog_, appErrorLog_, attendantFile_, settings_},
      desk_(cashier_, loginServices_),
      launcher_(errorLog_.writer()),
      sounds_(wavePlayer_, errorLog_.writer()),
      shiftClose_(settings_, session_, attendantFile_, errorLog_, saleLog_, prompter_, spooler_)
{
    // A window's loop inside an open transaction never lets other work write into it.
    db::setEventLoopDepth([] { return QThread::currentThread()->loopLevel(); });
}

// Defined here, where the types held by the unique_ptr members are complete; deleting them needs
// that.
TillApplication::~TillApplication() = default;

// Gives 0 when another instance takes over or the splash asks to quit, 1 when the start fails, and
// otherwise the event loop's own exit code.
int TillApplication::run(const std::string& argument)
{
    ipc::GuardHandlers handlers;
    // Can be called while the start-up is still going on; closeMainScreen then only notes the
    // request.
    handlers.close = [this] { closeMainScreen(); };
    // Lives until run() returns, so the claim covers the whole event loop.
    ipc::InstanceGuard guard("QemPos", handlers);
    try {
        // Owner and Unanswered go on with the start. HandedOver and Busy leave with 0, as a second
        // start is no failure.
        switch (guard.claim(argument)) {
        case ipc::StartOutcome::Owner:
        case ipc::StartOutcome::Unanswered:
            break;
        case ipc::StartOutcome::HandedOver:
        case ipc::StartOutcome::Busy:
            return 0;
        }
    } catch (const ipc::GuardError& error) {
        // Goes to the error stream because reporting to the prompter and Error.Log is only set up
        // below.
        std::cerr << "QemPos: " << error.what() << '\n';
        return 1;
    }

    // Every window's handlers: a failure is told and written to Error.Log, and the till goes on.
    if (auto* guard = ui::qt::GuardedApplication::current())
        guard->reportFailuresTo(&prompter_, errorLog_.writer());

    launch::DetachedLauncher batchLauncher({});  // the lock batch file is the site's and may be absent
    try {
        // Set before the first window is built, and inside the try block so that a std::exception
        // from reading the file ends the start with 1.
        text::RegionalSettings::setCurrent(text::RegionalSettings::loadStationFile());
        TfrmSplash splashWindow;
        Splash splash(settings_, {splashWindow, prompter_, errorLog_, clock::systemClock(), batchLauncher});
        TillWindows windows(*this);
        // Calls back through `windows` into createMainScreen and createProtocolHost while the
        // splash is still alive. The splash window is gone once this block is left.
        runProgramBlock(splash, splashWindow, windows);
        if (splash.quitRequested())
            return 0;
    } catch (const std::exception& failure) {
        // A failure that escapes the start-up ends the program.
        std::cerr << "QemPos: " << failure.what() << '\n';
        return 1;
    }
    // The program block can return without a main screen having been made; there is nothing to run
    // then.
    if (!mainScreen_)
        return 1;
    mainScreen_->showMaximized();
    // Checked after the screen is shown, since a request from the start-up phase had no window to
    // act on.
    if (closeRequested_)
        closeMainScreen();
    return QApplication::exec();
}

void TillApplication::createMainScreen()
{
    // A repeated request keeps the first screen; replacing it would leave the parts attached to it
    // with references to a dead window.
    if (mainScreen_)
        return;
    // A close the till died in is finished before the settings are read and anybody logs in.
    shiftClose_.finishPendingClose([this](int shift) { queueShiftPrint(shift); });
    // Built before the screen, which is given a reference to it.
    core_ = std::make_unique<MainScreenCore>(
        settings_, session_, cashier_,
        MainScreenServices{prompter_, errorLog_, appErrorLog_, saleLog_, clock::systemClock(), launcher_, sounds_});
    mainScreen_ = std::make_unique<TMainScreen>(*core_, settings_, cashier_,
                                                [this] {
                                                    // Runs when the form is activated. Screen and
                                                    // forecourt are looked up then, since neither exists
                                                    // yet when the lambda is made; the forecourt is
                                                    // attached further down in this method.
                                                    desk_.FormActivateLogin(mainScreen_.get(), [this] {
                                                        if (auto* forecourt = mainScreen_->forecourt())
                                                            forecourt->followPollSwitches();
                                                    });
                                                });
    // The sale reads the settings the main screen's creation has just loaded.
    saleDesk_ = std::make_unique<TillSaleDesk>(
        settings_, SaleDeskServices{spooler_, clock::systemClock(), prompter_, sounds_, errorLog_, appErrorLog_});
    mainScreen_->attachSale(*saleDesk_, cashier_, &desk_);
    accounts_ =
        std::make_unique<TillAccounts>(*mainScreen_, *saleDesk_,
                                       TillAccountServices{settings_, session_, *core_, prompter_, clock::systemClock(),
                                                           spooler_, desk_.login().attendants(), enrolment_});
    mainScreen_->attachAccounts(*accounts_);
    // Comes before attachForecourt, whose callbacks use autoSales_ without a null test.
    autoSales_ = std::make_unique<TillAutoSales>(
        AutoSaleWiringServices{settings_, prompter_, clock::systemClock(), errorLog_, *saleDesk_, &desk_},
        *mainScreen_);
    // Has to precede attachShiftEnd, which takes the address of the forecourt's pumps once and
    // would otherwise keep a null.
    attachForecourt();
    attachMenus();
    attachShiftEnd();
}

void TillApplication::attachShiftEnd()
{
    TillForecourt* forecourt = mainScreen_->forecourt();
    shiftEnd_ = std::make_unique<TillShiftEnd>(
        setup::ShiftEndServices{settings_, cashier_, forecourt ? &forecourt->pumps() : nullptr,
                                isMainForecourtTill(settings_.TillId), prompter_, errorLog_, attendantFile_,
                                clock::systemClock()},
        setup::ShiftEndParts{
            .shiftArchiveExists = [](int shift) { return domain::shiftarchive::shiftArchiveExists(shift); },
            .AllPumpsIdle = [this] { return forecourt::AllPumpsIdle(settings_.PumpCount); },
            .ReadElectronicTankLevels =
                [this] {
                    // The gauge's wait takes turns with the polls on the forecourt's pacer.
                    forecourt::pacing::TimerPacer ownPacer;
                    // Asked for again at each reading. Without a forecourt the local pacer serves,
                    // and it lives until the reading has returned.
                    TillForecourt* pumps = mainScreen_->forecourt();
                    return setup::showTankGaugeRead(pumps ? pumps->pacer() : ownPacer, errorLog_.writer(),
                                                    mainScreen_.get());
                },
            .makeBackup = [this] { setup::showModal<setup::TfrmBackup>(menus_->services(), mainScreen_.get()); },
            .closeShift = [this] { closeShift(); },
            .ShowLoginDialog = [this] { desk_.ShowLoginDialog(mainScreen_.get()); },
        },
        *mainScreen_, *core_, *saleDesk_);
}

void TillApplication::attachMenus()
{
    menus_ = std::make_unique<TillMenus>(
        setup::SetupServices{
            .settings = settings_,
            .cashier = cashier_,
            .enrolment = enrolment_,
            .prompter = prompter_,
            .clock = clock::systemClock(),
            .clockSetter = clockSetter_,
            .errorLog = errorLog_,
            .saleLog = saleLog_,
            .errorSound = [this] { sounds_.SignalSoundEvent(devices::DoError); },
            .forecourt = [this]() -> setup::SetupForecourt* {
                // Null has two causes, no main screen or a screen without a forecourt, and the
                // menus get the same answer for both.
                TillForecourt* forecourt = mainScreen_ ? mainScreen_->forecourt() : nullptr;
                return forecourt ? forecourt->setupForecourt() : nullptr;
            },
            .activePeriod = [this] { return session_.ActivePeriod; },
            .periodChanged =
                [this](int period) {
                    // The choice is stored first and then replaced by the core's answer, so the
                    // session ends up with the period the core gives and not with the raw choice.
                    session_.ActivePeriod = period;
                    session_.ActivePeriod = core_->GetActivePeriod();
                },
            .shiftLabel = [this] { return mainScreen_->lblShiftNumber->text().toStdString(); },
            .ShowStatusCaption = [this] { mainScreen_->ShowStatusCaption(); },
            .closeTill =
                [this](bool stopPolling) {
                    // Set before closeMainScreen, because the window's close() is handled at once
                    // within that call.
                    session_.CloseAllowed = true;
                    // Once true it stays true: with polling already stopped, a call with false
                    // leaves the flag set.
                    session_.StopPolling = session_.StopPolling || stopPolling;
                    closeMainScreen();
                },
            .hooks = {},
        },
        *mainScreen_, desk_, debtorAuthorisation_);
    // Filled in after the menus exist, because the hooks belong to the services the menus hold.
    // The lambdas reach accounts_, autoSales_ and saleDesk_ when a menu is used, so a replaced
    // part would be found too.
    setup::MenuHooks& hooks = menus_->services().hooks;
    hooks.debtors = [this](QWidget* parent) { accounts_->showDebtors(parent); };
    hooks.autoSale = [this](QWidget* parent) { autoSales_->enter(parent); };
    hooks.payTypes = [this](QWidget* parent) { shift::cash::showSetPayTypes(prompter_, parent); };
    hooks.cashFloat = [this](QWidget* parent) { shift::cash::showCashFloat(prompter_, parent); };
    hooks.receiptMessage = [this](QWidget* parent) {
        shift::cash::showReceiptMessage(settings_.ReceiptMessage, parent);
    };
    hooks.shiftOptions = [](QWidget* parent) { shift::cash::showShiftOptions(parent); };
    hooks.reports = [this](QWidget* parent) {
        // exec() holds this call until the window closes, so a local window is enough and is gone
        // afterwards.
        reports::TfrmReports window(
            reports::TillReportsServices{spooler_, saleDesk_->drawer(), saleDesk_->receiptPrinter(), prompter_,
                                         clock::systemClock(), settings_, errorLog_.writer(), reportRange_},
            reports::RangeDialogServices{prompter_, sounds_, [this] { return core_->GetActivePeriod(); }}, parent);
        window.exec();
    };
}

// Forecourt: the tiles and the posting, and what the sale and the keys do with the pumps.
void TillApplication::attachForecourt()
{
    // The full name picks the free function; inside the class the plain name would find this
    // method instead.
    TillForecourt& forecourt = qem::till::app::attachForecourt(
        *mainScreen_, *saleDesk_,
        TillForecourtServices{settings_, cashier_, session_, prompter_, clock::systemClock(), errorLog_, appErrorLog_,
                              saleLog_, sounds_, [this] { return core_->GetActivePeriod(); },
                              [this] { return autoSales_->AutoSaleMode(); },
                              [this](const std::string& time, int pump, const std::string& money,
                                     const std::string& attendant) {
                                  autoSales_->PrintAutoSaleLine(time, pump, money, attendant);
                              }});
    // attachMenus gives the menus the same two objects, so the tags at the pumps and the menus
    // work on one shared state.
    forecourt.attachTags(enrolment_, debtorAuthorisation_);
}

void TillApplication::createProtocolHost()
{
    // Without a main screen or a forecourt there is no host to make, and the method does nothing.
    // The quit below goes through a zero timer because a quit before exec() would have no effect.
    auto* forecourt = mainScreen_ ? mainScreen_->forecourt() : nullptr;
    // Without the pumps' country codes the till cannot price a delivery: it ends once its loop runs.
    if (forecourt && !forecourt->createHost(tillDriverRegistry()))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Gives nullopt, with nothing closed, while the main screen or the sale desk is missing. A till
// without a forecourt still closes its shift, with a null host.
std::optional<shift::close::CloseOutcome> TillApplication::closeShift()
{
    if (!mainScreen_ || !saleDesk_)
        return std::nullopt;
    auto* forecourt = mainScreen_->forecourt();
    // Moved into the close below, so `links` is not to be used after that call.
    shift::close::ShiftCloseLinks links;
    links.ShowStatusCaption = [this] { mainScreen_->ShowStatusCaption(); };
    links.showShiftNumber = [this](int shift) { mainScreen_->lblShiftNumber->setText(QString::number(shift)); };
    links.queuePrint = [this](int shift) { queueShiftPrint(shift); };
    return shiftClose_.closeShift(forecourt ? forecourt->host() : nullptr, saleDesk_->drawer(), std::move(links),
                                  mainScreen_.get());
}

// Prints from the event loop and not within the caller's step. That matters for
// finishPendingClose, which can ask for a print in createMainScreen before saleDesk_ is made. If
// there is still no desk when the timer fires, nothing is printed.
void TillApplication::queueShiftPrint(int shift)
{
    // Captures the shift by value, as the caller's variable is gone when the timer fires.
    QTimer::singleShot(0, qApp, [this, shift] {
        if (saleDesk_)
            shiftClose_.printReport(shift, saleDesk_->drawer());
    });
}

// Before the main screen exists there is nothing to close, so the request is kept in
// closeRequested_ for run() to act on.
void TillApplication::closeMainScreen()
{
    if (mainScreen_)
        mainScreen_->close();
    else
        closeRequested_ = true;
}

}  // namespace qem::till::app
