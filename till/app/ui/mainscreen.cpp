/*
 * Builds the till's main window and runs its life from creation through activation to the close.
 * The constructor lays out bare controls first, lets the core do its creation work, and only then
 * fits texts, columns and layout to the settings. Activation is queued to the event loop, where
 * the log-in comes first and polling, cashier label and auto-sale mode follow from its result. Two
 * timers drive the clock and the remote close, and each close passes through closeEvent, which
 * stops the polling before the core and the sale shut down.
 */
#include "till/app/ui/mainscreen.h"

#include "common/widgets/gridfit.h"

#include "till/app/salegrid/salegridcolumns.h"
#include "till/app/salegrid/salelinesmodel.h"
#include "till/app/screentexts.h"
#include "till/app/tillnames.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/accountpanel.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/pumpsale/pumpring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>

#include <chrono>

namespace qem::till::app {

namespace {

using namespace std::chrono_literals;

// Hands the widget back in its own type, so a control is made, named and placed in one expression.
// The object name matters beyond debugging: applyScreenTexts finds controls by it.
template <typename W>
W* named(W* widget, const char* name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QString qText(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

TMainScreen::TMainScreen(MainScreenCore& core, const core::settings::TillSettings& settings,
                         const accounts::CashierSession& cashier, ActivationLogin login, QWidget* parent)
    : QMainWindow(parent), core_(core), settings_(settings), cashier_(cashier), login_(std::move(login))
{
    setObjectName("MainScreen");
    buildControls();
    // The controls must exist by now, because applyCreationSettings writes into them straight
    // after the core's creation work.
    const CreationOutcome outcome = core_.FormCreate();
    applyCreationSettings();

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1s);
    connect(Timer2, &QTimer::timeout, this, &TMainScreen::Timer2Timer);
    Timer2->start();
    tmr1 = new QTimer(this);
    tmr1->setObjectName("tmr1");
    tmr1->setInterval(10s);
    connect(tmr1, &QTimer::timeout, this, &TMainScreen::tmr1Timer);
    tmr1->start();

    // Both take effect once the message loop runs, after the start-up has finished.
    if (outcome.closeAtOnce)
        QTimer::singleShot(0, this, &QWidget::close);
    if (outcome.quitRequested)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// The body runs before the members are destroyed, so forecourt_ still exists during FormDestroy.
TMainScreen::~TMainScreen() { core_.FormDestroy(); }

void TMainScreen::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    setCentralWidget(client);
    setMinimumSize(800, 590);
    setStyleSheet("QMainWindow { background: silver; }");

    auto* pumpTiles = named(new QWidget(client), "PumpTiles", {1, 0, 400, 360});
    named(new QWidget(pumpTiles), "Panel1", {0, 0, 400, 180});
    named(new QWidget(pumpTiles), "Panel2", {0, 180, 400, 180});
    // The slots must be filled before buildSaleControls runs, as it fetches Panel3 through
    // panel().
    placeSlot(ScreenPlace::PumpTiles) = pumpTiles;
    QWidget* Panel3 = placeSlot(ScreenPlace::Sale) = named(new QWidget(client), "Panel3", {402, 0, 398, 361});
    Panel4 = named(new QWidget(client), "Panel4", {1, 360, 489, 89});
    QWidget* Panel49a = placeSlot(ScreenPlace::Clock) = named(new QWidget(client), "Panel49a", {492, 360, 309, 89});

    DBGrid1 = named(new QTableView(Panel3), "DBGrid1", {5, 24, 388, 241});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    PluCode = named(new QLineEdit(Panel3), "PluCode", {236, 292, 153, 32});
    pbarSale = named(new QProgressBar(Panel3), "pbarSale", {236, 328, 153, 17});
    pbarSale->setTextVisible(false);
    pbarSale->hide();  // shown while a sale completes
    lblPole = named(new QLabel(Panel3), "lblPole", {10, 328, 4, 20});
    lblSmartCard = named(new QLabel(tr("Smart Cards Active"), Panel3), "lblSmartCard", {40, 315, 190, 30});
    lblSmartCard->hide();
    lblTag = named(new QLabel(Panel3), "lblTag", {236, 346, 157, 14});
    lblTag->setStyleSheet("color: red;");
    // Between the grid and the total boxes: the panel's head holds the sale's flashing warnings.
    lblIndicator = named(new QLabel(Panel3), "lblIndicator", {5, 267, 388, 16});
    pnlAccounts = new AccountPanel(Panel3);
    pnlAccounts->setGeometry(5, 160, 225, 120);

    lblTextChange = named(new QLabel(tr("Change"), Panel4), "lblTextChange", {8, 8, 160, 41});
    lblChange = named(new QLabel(Panel4), "lblChange", {176, 8, 113, 41});
    Panel48 = named(new QWidget(Panel4), "Panel48", {0, 52, 489, 34});
    // Installed on the panel itself, so clicks on it work even before attachSale puts the filter
    // on the whole application.
    Panel48->installEventFilter(this);
    Label8 = named(new QLabel(Panel48), "Label8", {8, 4, 240, 24});
    lblShiftNumber = named(new QLabel(Panel48), "lblShiftNumber", {300, 4, 180, 24});
    lblDate = named(new QLabel(Panel49a), "lblDate", {8, 8, 290, 30});
    lblTime = named(new QLabel(Panel49a), "lblTime", {8, 48, 290, 30});

    buildSaleControls(client);

    Memo1 = named(new QPlainTextEdit(client), "Memo1", {1, 486, 800, 100});
    Memo1->setReadOnly(true);
    Memo1->hide();
}

// The order counts: showSaleLines creates the model that the column titles and the hidden columns
// need, and the shop layout then overrides the general geometry.
void TMainScreen::applyCreationSettings()
{
    lblChange->setText(qText(MainScreenCore::initialChangeText()));
    lblShiftNumber->setText(qText(core_.shiftNumberText()));
    Memo1->setVisible(settings_.DebugEnable);
    showSaleLines();
    applyScreenTexts();
    // Fills the clock at once; the timer's first tick comes a second later.
    Timer2Timer();
    lblSmartCard->setVisible(settings_.SmartCards);
    DBGrid1->setColumnHidden(salegrid::OnHandColumn, !settings_.QtyColumnVisible);
    if (isShopTill(settings_.TillId))
        applyShopLayout();
    // Last, because the titles may just have been replaced from the language texts.
    widenColumnsToTitles(*DBGrid1);
}

void TMainScreen::showSaleLines()
{
    saleLines_ = new salegrid::SaleLinesModel(
        isShopTill(settings_.TillId) ? salegrid::shopSaleColumns() : salegrid::forecourtSaleColumns(), DBGrid1);
    DBGrid1->setModel(saleLines_);
    // A width of zero or less leaves the column at the view's default.
    for (int column = 0; column < saleLines_->columnCount(); ++column)
        if (const int width = saleLines_->columns()[static_cast<std::size_t>(column)].width; width > 0)
            DBGrid1->setColumnWidth(column, width);
}

void TMainScreen::applyScreenTexts()
{
    for (const auto& caption : LoadScreenTexts(settings_.LanguageName)) {
        // A column number of zero or more means a grid title; a negative one means that the text
        // belongs to the control named in `control`.
        if (caption.gridColumn >= 0) {
            // The shop layout's grid keeps its own titles.
            if (!isShopTill(settings_.TillId))
                saleLines_->setHeaderData(caption.gridColumn, Qt::Horizontal, qText(caption.text));
            continue;
        }
        // Controls that this build does not have yet keep no caption.
        if (auto* label = findChild<QLabel*>(QString::fromStdString(caption.control)))
            label->setText(qText(caption.text));
        else if (auto* panel = findChild<QAbstractButton*>(QString::fromStdString(caption.control)))
            panel->setText(qText(caption.text));
    }
}

// Gives the sale the room of the pump tiles: the sale panel grows from 398 to 798 wide and the
// grid from 388 to 775. The clock and change panels keep their places.
void TMainScreen::applyShopLayout()
{
    panel(ScreenPlace::PumpTiles)->hide();
    panel(ScreenPlace::Sale)->setGeometry(1, 0, 798, 361);
    lblPole->setGeometry(10, 328, 4, 20);
    lblSmartCard->setGeometry(40, 315, 273, 30);
    pbarSale->setGeometry(624, 328, 153, 17);
    PluCode->setGeometry(624, 292, 153, 32);
    Panel4->setGeometry(1, 360, 489, 89);
    panel(ScreenPlace::Clock)->setGeometry(492, 360, 309, 89);
    DBGrid1->setGeometry(13, 24, 775, 257);
    lblChange->setGeometry(176, 8, 113, 41);
    QFont changeFont = lblChange->font();
    changeFont.setPointSize(20);
    lblChange->setFont(changeFont);
    QFont textChangeFont = lblTextChange->font();
    textChangeFont.setPointSize(22);
    lblTextChange->setFont(textChangeFont);
    DBGrid1->setColumnHidden(salegrid::ShopHiddenTotalColumn, true);
}

// The log-in comes first, since polling, label and resume all depend on what it leaves in the
// session.
void TMainScreen::FormActivate()
{
    core_.FormActivate(login_);
    if (forecourt_)  // forecourt: the log-in may have enabled polling
        forecourt_->followPollSwitches();
    PluCode->setFocus();
    // resume may hold a modal window open, so the status caption below is set only after that
    // window closes.
    if (cashier_.PollingEnabled) {
        Label8->setText(qText(cashier_.CashierName));
        if (autoSaleKeys_.resume)
            autoSaleKeys_.resume();
    }
    ShowStatusCaption();
}

// Deleting the old panel takes its child controls with it. The public pointers into the Sale and
// Clock panels, such as DBGrid1 and lblTime, would then dangle, so replace those places only with
// care. The new panel keeps whatever geometry the caller gave it.
void TMainScreen::setPanel(ScreenPlace place, std::unique_ptr<QWidget> panel)
{
    QWidget*& held = placeSlot(place);
    delete held;
    held = panel.release();
    if (held) {
        // setParent hides a widget, hence the show() after it.
        held->setParent(centralWidget());
        held->show();
    }
}

TillForecourt& TMainScreen::createForecourt(TillForecourtServices services)
{
    forecourt_ = std::make_unique<TillForecourt>(std::move(services), *this, [this] { ShutDownPos(); });
    return *forecourt_;
}

void TMainScreen::ShowStatusCaption() { setWindowTitle(qText(core_.ShowStatusCaption())); }

void TMainScreen::Timer2Timer()
{
    const ClockTexts now = core_.Timer2Timer();
    lblTime->setText(qText(now.time));
    lblDate->setText(qText(now.date));
}

void TMainScreen::tmr1Timer()
{
    if (core_.tmr1Timer())
        close();
}

void TMainScreen::closeEvent(QCloseEvent* event)
{
    // Stopped first so that a remote close cannot call close() again during the shutdown. The
    // event is accepted in every case; nothing here can refuse the close.
    tmr1->stop();
    keyPreview_ = false;
    if (forecourt_)  // forecourt: no poll runs once the shutdown has begun
        forecourt_->StopPolling();
    core_.FormCloseQuery();
    if (sale_)
        sale_->FormClose();
    event->accept();
    QCoreApplication::quit();
}

void TMainScreen::ShutDownPos()
{
    // eventFilter checks this flag, so no key action starts while the core shuts down.
    keyPreview_ = false;
    core_.ShutDownPos();
}

void TMainScreen::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The same event type also reports losing the activation, so the window's present state
    // decides.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        queueActivation();
}

void TMainScreen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first activation comes with the first show, whether or not a window manager gives the
    // screen the focus (a bare X server never does), so the log-in is asked for at the start.
    if (!shownOnce_) {
        shownOnce_ = true;
        queueActivation();
    }
}

void TMainScreen::queueActivation()
{
    // The first show and the activation change that may come with it collapse into one
    // FormActivate.
    if (activating_)
        return;
    // Runs after the event, so a log-in shown from it does not nest inside the activation.
    activating_ = true;
    // The flag falls only after FormActivate returns, so activation changes caused by windows it
    // opens queue nothing further.
    QTimer::singleShot(0, this, [this] {
        FormActivate();
        activating_ = false;
    });
}

}  // namespace qem::till::app
