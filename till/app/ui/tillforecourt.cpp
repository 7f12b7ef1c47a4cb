/*
 * Puts the pump tiles, sale lists and totaliser-fix panel on the main screen and connects them
 * with the protocol host, the drivers, the tag handling and the sale posting. The constructor lays
 * out the widgets, restores the pumps and fills the driver links; attachTags adds the tag links,
 * and createHost then builds the host and after it the posting. From then on the host and drivers
 * work on the shared pump states and report back through the overridden screen methods, which pass
 * most of it on to the display. Links and callbacks are wired before their targets exist, so many
 * of them test for null when called.
 */
#include "till/app/ui/tillforecourt.h"

#include "platform/db/transaction.h"
#include "till/app/tillnames.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/maintagscreen.h"
#include "till/drivers/agw/driver/agwregistry.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"
#include "till/drivers/petrotec/driver/petroregistry.h"
#include "till/drivers/qemtag/reader/qemtagging.h"
#include "till/drivers/tagreaders/readers/gilbarcotag.h"
#include "till/drivers/tagreaders/readers/imdtag.h"
#include "till/drivers/tagreaders/readers/mivotag.h"
#include "till/drivers/tagreaders/readers/mpitag.h"
#include "till/drivers/tokheim/driver/tokregistry.h"
#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/pacing/taskwait.h"
#include "till/forecourt/pumpstaterestore.h"
#include "till/forecourt/service/pumpslip.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace qem::till::app {

namespace {

// A thin bar under the clock: the poll thread's way through the pumps.
const QRect forecourtProgressGeometry{8, 80, 290, 6};
const QRect forecourtBacklogGeometry{8, 88, 290, 14};
// At this count QPlainTextEdit drops its oldest line for each new one.
constexpr int pumpMessageLines = 5000;
// The totaliser-fix panel over the tiles of pumps 5 to 12.
const QRect variancePanelGeometry{40, 60, 330, 110};
// A new variance can therefore stand for up to about five seconds before the panel comes up by
// itself.
constexpr std::chrono::milliseconds varianceCheckInterval{5000};

}  // namespace

// The members are initialised in the order the header declares them, so the later ones must read
// services_, as the parameter has been moved from by then. pumps_ stands before display_ and
// timerPacer_ before pacer_, because the second of each pair takes a reference to the first.
TillForecourt::TillForecourt(TillForecourtServices services, TMainScreen& screen, std::function<void()> shutDownPos)
    : services_(std::move(services)),
      accountSales_({services_.clock, services_.GetActivePeriod,
                     [&settings = services_.settings] { return settings.CurrentShift; }}),
      screen_(&screen),
      shutDownPos_(std::move(shutDownPos)),
      display_({pumps_, services_.settings.PumpCount, services_.errorLog.writer(),
                [this](const std::exception& error, std::string_view procedure) {
                    services_.appErrorLog.WriteAppErrorLog(error, procedure);
                },
                services_.settings.MulipalPumpPosEnabled, isMainForecourtTill(services_.settings.TillId)}),
      // A poll never runs inside another operation's open transaction.
      timerPacer_([] { return db::transactionOpen(); }),
      pacer_(services_.pacer ? *services_.pacer : timerPacer_),
      tagScreen_(std::make_unique<MainScreenTags>(screen, *this))
{
    // Set before restorePumps runs below, so it is in place for whatever the display shows there.
    // No tags are attached at that time, and pumpShowsIdle allows for it.
    display_.OnPumpIdle = [this](int pump) { pumpShowsIdle(pump); };
    // Every failed poll adds a line; a till that runs for weeks must not fill its memory with them.
    screen.Memo1->setMaximumBlockCount(pumpMessageLines);

    QWidget* client = screen.centralWidget();
    // The tiles take the place of the window's empty columns.
    auto tiles = std::make_unique<forecourt::PumpTilesPanel>(display_);
    // The screen takes ownership on the next line. The QPointer kept here turns null by itself if
    // the screen deletes the panel first.
    tiles_ = tiles.get();
    screen.setPanel(ScreenPlace::PumpTiles, std::move(tiles));
    QWidget* clock = screen.panel(ScreenPlace::Clock);
    progress_ = new QProgressBar(clock);
    progress_->setObjectName("ProgressBar1");
    progress_->setGeometry(forecourtProgressGeometry);
    progress_->setTextVisible(false);
    // With no pumps the range would be 0 to 0, which Qt draws as a busy bar that never ends; the
    // floor of 1 avoids that.
    progress_->setRange(0, std::max(1, services_.settings.PumpCount));
    lblPetrotec_ = new QLabel(clock);
    lblPetrotec_->setObjectName("lblPetrotec");
    lblPetrotec_->setGeometry(forecourtBacklogGeometry);
    lists_ = new forecourt::PumpSaleListPanel(display_, client);
    lists_->move(0, 0);
    // An opened list grows over its neighbours, so it has to lie above the tiles. The variance
    // panel is created later and so lies above both.
    lists_->raise();

    // A shop till has no pumps: its sale takes the whole width.
    if (isShopTill(services_.settings.TillId)) {
        // Hidden rather than left out, since tiles(), lists() and ProgressBar1() dereference these
        // pointers on a shop till too.
        tiles_->hide();
        lists_->hide();
        progress_->hide();
    } else {
        // The closed lists keep the top left corner: the tiles and the sale stand beside them, so
        // no pump's picture is covered.
        tiles_->move(lists_->width() + 1, 0);
        QWidget& sale = *screen.panel(ScreenPlace::Sale);
        // Qt's right() is the last column inside the widget, so +2 leaves one column free. Tiles
        // at 201 with a width of 300 end at column 500, and the sale starts at 502. The same rule
        // makes right() + 1 the full width needed below.
        sale.move(tiles_->geometry().right() + 2, 0);
        screen.setMinimumWidth(std::max(screen.minimumWidth(), sale.geometry().right() + 1));
    }

    // The panel outlives no check on the window: once screen_ has turned null the supervisor's
    // question is answered with no.
    PnlVar_ = new forecourt::service::VariancePanel(
        forecourt::service::ToteFixEnvironment{.pumps = pumps_,
                           .PumpCount = [this] { return services_.settings.PumpCount; },
                           .prompter = services_.prompter,
                           .writeErrorLog = services_.errorLog.writer(),
                           .saleLog = services_.saleLog,
                           .supervisorAllows = [this] { return screen_ && screen_->supervisorAllowsFix(); },
                           .ShowNoRightsWarning =
                               [this] {
                                   if (screen_)
                                       screen_->ShowNoRightsWarning();
                               }},
        client);
    PnlVar_->setGeometry(variancePanelGeometry);
    // The panel is both the timer's parent and the context of the connection, so deleting the
    // panel ends the ticks and Timer4Timer never runs without it.
    auto* timer4 = new QTimer(PnlVar_);
    timer4->setObjectName("Timer4");
    timer4->setInterval(varianceCheckInterval);
    QObject::connect(timer4, &QTimer::timeout, PnlVar_, [this] { Timer4Timer(); });
    timer4->start();

    restorePumps();
    linkDrivers();
}

// The slip is printed with or without a variance; the fix panel comes in addition. `pump` is used
// as an index unchecked, so the caller must keep to the pumps there are.
void TillForecourt::pumpPictureClicked(int pump, printer::TRAWPrinter& RPrn)
{
    if (pumps_[pump].PumpVariance)
        showToteFixPanel(forecourt::driverkit::ToteFix::OnInit);
    const auto lines = forecourt::service::pumpSlipLines(pump, pumps_[pump]);
    RPrn.BeginDoc();
    for (const std::string& line : lines)
        RPrn.WriteLn(line);
    RPrn.EndDoc();
}

void TillForecourt::showToteFixPanel(forecourt::driverkit::ToteFix kind) { PnlVar_->showFix(kind); }

// Works both ways: a panel opened by showToteFixPanel while no pump has a variance is hidden again
// at the next tick.
void TillForecourt::Timer4Timer()
{
    PnlVar_->setVisible(forecourt::service::anyPumpVariance(pumps_, services_.settings.PumpCount));
}

// Fills the links that need only the display, the panel and the host. AssignPumpTag and
// ShowAccountCredit stay unset until attachTags, because they use tags_ without a test.
void TillForecourt::linkDrivers()
{
    links_.GetCurrentStack = [this](int pump) { return display_.GetCurrentStack(pump); };
    links_.ShowPrePay = [this](const std::string& kind, int pump, const std::string& text) {
        display_.ShowPrePay(kind, pump, text);
    };
    links_.ShowPumpErrorCode = [this](int pump, int code) { display_.ShowPumpErrorCode(pump, code); };
    links_.ShowPumpNotice = [this](int pump, const std::string& notice) { display_.ShowPumpNotice(pump, notice); };
    links_.ShowToteFixPanel = [this](forecourt::driverkit::ToteFix kind) { showToteFixPanel(kind); };
    // A coroutine lambda reads its captured `this` from the lambda object, not from its own frame,
    // so the link holding it must not be replaced or destroyed while a read is under way.
    links_.ReadPumpTag = [this](int pump) -> forecourt::pacing::Task<bool> {
        if (!host_)
            co_return false;
        const bool authorise = co_await host_->ReadPumpTag(pump);
        co_return authorise;
    };
}

// Ends whatever was tied to the last delivery. The indicator is shared by the pumps, so it is
// emptied only when this pump's depot tags were under way; otherwise an idle pump would wipe
// another one's message.
void TillForecourt::pumpShowsIdle(int pump)
{
    auto& state = pumps_[pump];
    state.PumpDepoTagDone = false;
    if (services_.settings.DepoTagging && state.depotTagsUnderWay())
        tagScreen_->showIndicator("");
    state.TagRequirement.fill(false);
    // With tags attached the account side is left to pumpIdle. Without them the approval is
    // withdrawn here, so it cannot carry over to the next customer.
    if (tags_)
        tags_->pumpIdle(pump);
    else
        state.PumpAccountOK = false;
}

void TillForecourt::attachTags(accounts::TagEnrolment& enrolment, accounts::DebtorAuthorisation& waiting)
{
    // The current sale is passed as a function because the posting is created later, in
    // createHost; until then it yields null.
    tags_ = std::make_unique<accounts::tags::TagIdentification>(
        accounts::tags::TagIdentificationServices{services_.settings, pumps_, enrolment, waiting, *tagScreen_,
                                            [this] { return currentPumpSale(); }, services_.errorLog.writer()});
    waiting_ = &waiting;
    links_.AssignPumpTag = [this](int pump, const std::string& tag) { return tags_->AssignPumpTag(pump, tag); };
    links_.ShowAccountCredit = [this](int pump, const std::string& account, const std::string& name,
                                      const std::string& registration, bool show) {
        tags_->ShowAccountCredit(pump, account, name, registration, show);
    };
}

// Without a host or with a pump number out of range the request is dropped silently.
void TillForecourt::readTagForEnrolment(int pump)
{
    if (!host_ || pump < 1 || pump > forecourt::PumpStates::Last)
        return;
    forecourt::pacing::Task<bool> reading = host_->ReadPumpTagBetweenPolls(pump);
    // Events are served during the wait, so other clicks and timers can run before this returns.
    // `reading` is a local and must not be left before the task has ended.
    awaitServingEvents(reading);
}

TillForecourt::~TillForecourt()
{
    // The host goes first because its polls reach the panels, the display and the posting. The
    // deletes that follow also hold if the window has already destroyed its children: the
    // QPointers are null then, and deleting null does nothing.
    host_.reset();
    delete PnlVar_;
    delete lists_;
    // The tiles read the display as they go, so they go first.
    if (screen_ && screen_->panel(ScreenPlace::PumpTiles) == tiles_.data())
        screen_->setPanel(ScreenPlace::PumpTiles, nullptr);
}

// The stored status is shown first, then the posting flags are read. A failure there is only
// logged, and the stack states are refreshed either way, so the start goes on.
void TillForecourt::restorePumps()
{
    if (services_.settings.PumpCount <= 0)
        return;
    display_.ShowStoredPumpStatus();
    try {
        restorePumpStates(pumps_, services_.settings.PumpCount);
    } catch (const std::exception& error) {
        // The pump files still hold what is pending; the first poll of each pump takes it up.
        note(error.what());
    }
    display_.RefreshStackStates();
}

bool TillForecourt::createHost(const forecourt::driverkit::DriverRegistry& registry,
                               const forecourt::driverkit::TagReaderRegistry& tagReaders)
{
    // The host receives sales_ while its posting is still empty. Until the posting is set below,
    // the hand-over reads no sale, commits nothing and verifies nothing.
    host_ = std::make_unique<forecourt::host::TfrmMainProt>(
        forecourt::host::HostEnvironment{.settings = services_.settings,
                                         .pumps = pumps_,
                                         .sales = sales_,
                                         .screen = *this,
                                         .prompter = services_.prompter,
                                         .clock = services_.clock,
                                         .pacer = pacer_,
                                         .links = links_,
                                         .writeErrorLog = services_.errorLog.writer(),
                                         .tagScreen = tagScreen_.get(),
                                         .clearSaleAttendant =
                                             [this] {
                                                 // Looked up at each call, since there is no current
                                                 // sale yet when this environment is built.
                                                 if (auto* sale = currentPumpSale())
                                                     sale->Attendant.clear();
                                             },
                                         .vehicleIdentified =
                                             [this](int pump) {
                                                 if (waiting_)
                                                     waiting_->CashierAuthPump = pump;
                                             }},
        registry, tagReaders);
    // The result is only passed on at the end: the posting and the setup access are built even
    // when the start-up has failed.
    const bool started = host_->FormCreate();
    sales_.posting = std::make_unique<forecourt::posting::SalePosting>(forecourt::posting::PostingEnvironment{
        .pumps = pumps_,
        .screen = *this,
        .clock = services_.clock,
        .pacer = pacer_,
        .writeErrorLog = services_.errorLog.writer(),
        .saleLog = services_.saleLog,
        .AutoSaleMode = [mode = services_.AutoSaleMode] { return mode && mode(); },
        .CashierName = [this] { return services_.cashier.CashierName; },
        .DebugSaleInfo = host_->config().DebugSaleInfo,
        .DebugWayneDirectSale = services_.settings.DebugWayneDirectSale,
        .PrintAutoSales = [&settings = services_.settings] { return settings.PrintAutoSales; },
        .accountSales = &accountSales_,
    });
    setup_ = std::make_unique<setup::SetupForecourt>(setup::SetupForecourt{
        .prices = *this,
        .pumpClear = {pumps_, sales_, *this,
                      [this](int pump) -> forecourt::driverkit::PumpDriver* {
                          // The driver is looked up at each call, so a changed PumpProtocol is
                          // followed without building this again.
                          return host_ ? host_->pumpDriverOf(pumps_[pump].PumpProtocol) : nullptr;
                      }},
        .hoseCount =
            [this](int pump) {
                return pump >= 1 && pump <= forecourt::PumpStates::Last ? pumps_[pump].PumpHoseCount : 0;
            },
    });
    // A new host knows neither switch, so it gets both as they stand now.
    followPollSwitches();
    return started;
}

// The pointer leads into the posting object, so it must not be kept beyond it.
forecourt::posting::CurrentPumpSale* TillForecourt::currentPumpSale()
{
    return sales_.posting ? &sales_.posting->currentPumpSale() : nullptr;
}

void TillForecourt::LoadPriceInfo()
{
    if (host_)
        host_->LoadPriceInfo();
}

// Marks every entry of the array, including those above PumpCount.
void TillForecourt::FlagPriceChange()
{
    for (forecourt::PumpState& pump : pumps_)
        pump.PumpPriceChange = true;
}

// Sets both switches outright. A pause made by StopPolling() therefore ends here unless the
// session's own StopPolling is set as well.
void TillForecourt::followPollSwitches()
{
    if (!host_)
        return;
    host_->polling().setPollingEnabled(services_.cashier.PollingEnabled);
    host_->polling().setStopPolling(services_.session.StopPolling);
}

void TillForecourt::StopPolling()
{
    if (host_)
        host_->polling().setStopPolling(true);
}

void TillForecourt::DeAuthorisePump(int pump)
{
    // Guards the index; any other number is ignored.
    if (pump < 1 || pump > forecourt::PumpStates::Last)
        return;
    pumps_[pump].PumpPresetPending = false;
    display_.ShowPrePay("NoPay", pump, "");
}

void TillForecourt::ShowPumpStatus(forecourt::DispenserState status, const std::string& text, int pump)
{
    display_.ShowPumpStatus(std::string(stateWord(status)), text, pump);
}

void TillForecourt::LogPumpMessage(int pump, const std::string& text)
{
    AddDebugLine("Pump " + std::to_string(pump) + " - " + text);
}

void TillForecourt::AddDebugLine(const std::string& line)
{
    // Once the window is gone, lines that still arrive are dropped.
    if (screen_)
        screen_->Memo1->appendPlainText(QString::fromStdString(line));
}

void TillForecourt::ShowStatusCaption()
{
    if (screen_)
        screen_->ShowStatusCaption();
}

void TillForecourt::ShowLineBacklog(int waiting)
{
    // A backlog of 12 shows "12"; zero empties the label. repaint() draws at once, where update()
    // would wait for the event loop.
    lblPetrotec_->setText(waiting > 0 ? QString::number(waiting) : QString());
    lblPetrotec_->repaint();
}

void TillForecourt::resetPollProgress() { progress_->setValue(0); }

void TillForecourt::stepPollProgress()
{
    // Held at the maximum: with 4 pumps a fifth step without a reset stays at 4.
    progress_->setValue(std::min(progress_->value() + 1, progress_->maximum()));
}

void TillForecourt::SignalSoundEvent(int event) { services_.sounds.SignalSoundEvent(event); }

// Polling is paused first, so that no poll starts work during the shutdown. quit() only asks the
// event loop to end, so it comes last and takes effect once control is back there.
void TillForecourt::ShutDownPos()
{
    StopPolling();
    if (shutDownPos_)
        shutDownPos_();
    QCoreApplication::quit();
}

void TillForecourt::RaiseSaleSound() { services_.sounds.SignalSoundEvent(devices::DoSale); }

void TillForecourt::RefreshStackStates() { display_.RefreshStackStates(); }

void TillForecourt::PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                                      const std::string& attendant)
{
    if (services_.PrintAutoSaleLine)
        services_.PrintAutoSaleLine(time, pump, money, attendant);
}

void TillForecourt::ShowPostingError(int pump, const std::string& text) { display_.ShowPostingError(pump, text); }

void TillForecourt::note(const std::string& line) const
{
    // Only LogError is swallowed; any other exception still reaches the caller.
    try {
        services_.errorLog.WriteErrorLog(line);
    } catch (const log::LogError&) {
        // A log line is never worth stopping the till for.
    }
}

bool TillForecourt::PostingHandOver::ReadPumpSale(int pump) { return posting && posting->ReadPumpSale(pump); }

forecourt::pacing::Task<> TillForecourt::PostingHandOver::CommitSale(int pump)
{
    if (posting)
        co_await posting->CommitSale(pump);
}

forecourt::pacing::Task<bool> TillForecourt::PostingHandOver::VerifySaleByTotes(int pump)
{
    // Without a posting the sale counts as not verified.
    if (!posting)
        co_return false;
    co_return co_await posting->VerifySaleByTotes(pump);
}

void TillForecourt::PostingHandOver::ResetPumpAfterSale(int pump, const std::string& reason)
{
    if (posting)
        posting->ResetPumpAfterSale(pump, reason);
}

// This is createHost's default, so a reader not registered here is unknown to the host unless the
// caller passes its own registry.
forecourt::driverkit::TagReaderRegistry tillTagReaderRegistry()
{
    forecourt::driverkit::TagReaderRegistry registry;
    drivers::tagreaders::registerGilbarcoTagReader(registry);
    drivers::tagreaders::registerMpiTagReader(registry);
    drivers::tagreaders::registerImdTagReader(registry);
    drivers::tagreaders::registerMivoTagReader(registry);
    drivers::qemtag::registerQemTagReader(registry);
    return registry;
}

forecourt::driverkit::DriverRegistry tillDriverRegistry()
{
    forecourt::driverkit::DriverRegistry registry;
    drivers::gilbarco::registerGilbarcoDrivers(registry);
    drivers::tokheim::registerTokheimDrivers(registry);
    drivers::agw::registerAgwDrivers(registry);
    drivers::wayne::registerWayneDrivers(registry);
    drivers::petrotec::registerPetroTecDrivers(registry);
    return registry;
}

}  // namespace qem::till::app
