/*
 * Builds the main window from the table of entries and keeps its controls in step with what the
 * registry can run. The constructor makes a menu item or picture per entry and records it in
 * controls_, which refreshEntries, hideSlavePictures and the two lookups walk later. A click goes
 * to the registry with the entry itself, so this window knows nothing of the windows behind it.
 * Activation and a one-second timer feed the idle close, and the hooks supply the steps that
 * belong to the program.
 */
#include "backoffice/app/ui/mainform.h"

#include "common/widgets/windowparts.h"
#include "common/widgets/collapsepanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

namespace {

constexpr int kHintPanelWidth = 50;
constexpr int kSidePanelHeight = 200;

// Groups other than the three named here, a new one included, fall through to the reload picture.
QStyle::StandardPixmap pictureOfGroup(std::string_view group)
{
    if (group == "STOCK")
        return QStyle::SP_DriveHDIcon;
    if (group == "DEBTORS")
        return QStyle::SP_FileDialogDetailedView;
    if (group == "MANAGEMENT")
        return QStyle::SP_ComputerIcon;
    return QStyle::SP_BrowserReload;
}

}  // namespace

// ListBox1 is created as a child of SidePanel, so SidePanel has to stay declared before it:
// members are initialised in the order of the class, not of this list.
TfrmMainForm::TfrmMainForm(core::BackOfficeSession& session, core::OpenerRegistry& openers, core::IdleClose& idle,
                           MainFormHooks hooks, QWidget* parent)
    : QMainWindow(parent),
      hintPanel(named(new QLabel(tr("HINT :"), this), "hintPanel")),
      hintText(named(new QLabel(this), "hintText")),
      ToolBar1(named(new QToolBar(this), "ToolBar1")),
      SidePanel(named(new widgets::TDSCollapsePanel(this), "SidePanel")),
      ListBox1(named(new QListWidget(SidePanel), "ListBox1")),
      TimerClose(named(new QTimer(this), "TimerClose")),
      session_(session),
      openers_(openers),
      idle_(idle),
      hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(tr("MivoBack v 1.09"));
    // Exit is registered before refreshEntries runs below, so its entry starts enabled. The opener
    // captures this window, so the registry must not run Exit once the window is gone.
    openers_.add(core::Action::Exit, [this] { close(); });
    buildMenus();
    buildPictures();
    buildStatusBar();
    buildSidePanel();
    // This needs controls_ filled by buildMenus and buildPictures. Openers registered after
    // construction show up only after another call of refreshEntries.
    refreshEntries();

    TimerClose->setInterval(1000);
    connect(TimerClose, &QTimer::timeout, this, &TfrmMainForm::TimerCloseTimer);
    TimerClose->start();
    resize(1000, 700);
}

void TfrmMainForm::buildMenus()
{
    for (std::string_view caption : core::MenuCaptions()) {
        QMenu* menu = menuBar()->addMenu(qText(caption));
        // The spelling has to match the table's caption exactly. showSatelliteMenu uses
        // satelliteMenu_ without a null check, so one of the captions must be this one before the
        // loop ends.
        if (caption == "Satelite Fc")
            satelliteMenu_ = menu;
        for (const core::MenuEntry& entry : core::MainWindowEntries()) {
            if (entry.place != core::Place::Menu || entry.group != caption)
                continue;
            QAction* item = menu->addAction(qText(entry.caption));
            item->setStatusTip(qText(entry.hint));
            if (!entry.shortcut.empty())
                item->setShortcut(QKeySequence(qText(entry.shortcut)));
            // The lambda and controls_ both keep the entry's address, not a copy, so the table
            // must stay in place for as long as the window lives.
            connect(item, &QAction::triggered, this, [this, &entry] { openers_.run(entry); });
            controls_.push_back({&entry, item, nullptr});
        }
    }
    showSatelliteMenu(session_.SatelliteEnabled);
}

void TfrmMainForm::buildPictures()
{
    addToolBar(Qt::LeftToolBarArea, ToolBar1);
    ToolBar1->setMovable(false);
    ToolBar1->setOrientation(Qt::Vertical);
    for (std::string_view group : core::PictureGroups()) {
        // The group's box is filled completely before it joins the tool bar. Each picture is made
        // as a child of the box, so setVisible(true) does not open it as a window of its own.
        auto* box = new QGroupBox(qText(group), ToolBar1);
        auto* pictures = new QGridLayout(box);
        const QIcon icon = style()->standardIcon(pictureOfGroup(group));
        int placed = 0;
        for (const core::MenuEntry& entry : core::MainWindowEntries()) {
            if (entry.place != core::Place::Picture || entry.group != group)
                continue;
            auto* picture = new QToolButton(box);
            picture->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            picture->setIcon(icon);
            picture->setText(qText(entry.caption));
            picture->setStatusTip(qText(entry.hint));
            picture->setToolTip(qText(entry.hint));
            picture->setAutoRaise(true);
            // This is decided once, from the session as it is during construction. A later change
            // to slave mode goes through hideSlavePictures.
            picture->setVisible(core::IsShown(entry, session_));
            connect(picture, &QToolButton::clicked, this, [this, &entry] { openers_.run(entry); });
            picture->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(picture, &QWidget::customContextMenuRequested, this, [this, &entry] {
                // A right click with Shift, Ctrl or another modifier held is ignored.
                if (QGuiApplication::queryKeyboardModifiers() == Qt::NoModifier)
                    openers_.rightClick(entry);
            });
            // Two pictures go in a row: the fifth has placed == 4 and lands in row 2, column 0.
            // Hidden pictures are counted too, so they keep their cell in the grid.
            pictures->addWidget(picture, placed / 2, placed % 2);
            ++placed;
            controls_.push_back({&entry, nullptr, picture});
        }
        ToolBar1->addWidget(box);
    }
}

void TfrmMainForm::buildStatusBar()
{
    hintPanel->setFixedWidth(kHintPanelWidth);
    statusBar()->addWidget(hintPanel);
    // The stretch of 1 gives the hint text the width that the fixed first panel leaves.
    statusBar()->addWidget(hintText, 1);
}

void TfrmMainForm::buildSidePanel()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The stretch above and the one to the left push the panel into the bottom right corner.
    layout->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(SidePanel);
    layout->addLayout(bottom);
    SidePanel->setAlign(widgets::TAlign::alRight);
    SidePanel->setFixedHeight(kSidePanelHeight);
    SidePanel->setMinimumWidth(300);
    auto* inside = new QVBoxLayout(SidePanel);
    inside->addWidget(ListBox1);
    setCentralWidget(central);
}

void TfrmMainForm::refreshEntries()
{
    for (const EntryControl& control : controls_) {
        const bool enabled = openers_.has(control.entry->action);
        if (control.menuItem)
            control.menuItem->setEnabled(enabled);
        // A picture whose right click sets up its feature's lock takes that click before its
        // window exists, and a disabled button takes no click at all.
        if (control.picture)
            control.picture->setEnabled(enabled || openers_.hasRightClick(*control.entry));
    }
}

void TfrmMainForm::setCaption(std::string_view caption) { setWindowTitle(qText(caption)); }

// This only hides; nothing here shows the pictures again, so the step lasts for the life of the
// window.
void TfrmMainForm::hideSlavePictures()
{
    for (const EntryControl& control : controls_)
        if (control.picture && control.entry->shown == core::Shown::NotOnSlave)
            control.picture->hide();
}

void TfrmMainForm::showSatelliteMenu(bool shown)
{
    // A menu's place in the menu bar is its menuAction, so that is what has to be hidden, not the
    // popup.
    satelliteMenu_->menuAction()->setVisible(shown);
}

void TfrmMainForm::ShowHintInStatusBar(const QString& hint)
{
    const std::string text = hint.toStdString();
    hintText->setText(qText(core::LongHint(text)));
}

void TfrmMainForm::setShiftRanges(const std::vector<std::string>& lines)
{
    ListBox1->clear();
    for (const std::string& line : lines)
        ListBox1->addItem(qText(line));
}

// The search compares addresses, so `entry` must be the table's own object; a copy with equal
// fields gives null. An entry shown as a picture is found but has a null menuItem.
QAction* TfrmMainForm::menuItemOf(const core::MenuEntry& entry) const
{
    const auto found = std::ranges::find(controls_, &entry, &EntryControl::entry);
    return found == controls_.end() ? nullptr : found->menuItem;
}

QToolButton* TfrmMainForm::pictureOf(const core::MenuEntry& entry) const
{
    const auto found = std::ranges::find(controls_, &entry, &EntryControl::entry);
    return found == controls_.end() ? nullptr : found->picture;
}

bool TfrmMainForm::event(QEvent* event)
{
    // Menu items and pictures send their status tips here as the pointer moves. Passing the event
    // on would let QMainWindow show the tip as a temporary status bar message, which covers the
    // two labels.
    if (event->type() == QEvent::StatusTip) {
        ShowHintInStatusBar(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives on both gaining and losing activation; just the gain counts. The
    // base class handles the event first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmMainForm::FormActivate()
{
    const bool first = !activated_;
    // The flag is set before the hooks run, so a second activation caused by them is not taken for
    // the first.
    activated_ = true;
    // endsAtFirstActivation may be left empty, but where it is set and returns true endProgram
    // must be set as well.
    if (first && hooks_.endsAtFirstActivation && hooks_.endsAtFirstActivation()) {
        hooks_.endProgram();
        return;
    }
    // Restarting a running timer would begin its second again, so it is started only when stopped.
    if (idle_.idleTimerRunning() && !TimerClose->isActive())
        TimerClose->start();
}

void TfrmMainForm::TimerCloseTimer()
{
    // This runs once a second. Most of the decision lies in idleTick, which is told whether this
    // window is the active one; any step but OpenCountdown leaves the timer running.
    if (idle_.idleTick(isActiveWindow()) != core::IdleClose::Step::OpenCountdown)
        return;
    // The countdown window is modal and runs its own event loop, in which further ticks would
    // arrive and could open a second countdown. The timer therefore rests until it returns.
    TimerClose->stop();
    if (hooks_.openCountdown)
        hooks_.openCountdown();
    // The idle close may have ended during the countdown, so it is asked again before the ticks
    // resume.
    if (idle_.idleTimerRunning())
        TimerClose->start();
}

void TfrmMainForm::closeEvent(QCloseEvent* event)
{
    // The hook cannot refuse the close: the event is accepted whatever it does.
    if (hooks_.closing)
        hooks_.closing();
    event->accept();
}

}  // namespace qem::backoffice::app
