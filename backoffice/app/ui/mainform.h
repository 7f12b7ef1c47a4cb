#pragma once
// TfrmMainForm: the back office's main window. Its menu and picture panel come from the table of
// entries; an entry runs what is registered for its action and shows greyed while nothing is. The
// status bar shows the long part of each hint, the side panel the shift ranges, and the idle
// timer closes a program left alone on this window.

#include "backoffice/core/idleclose.h"
#include "backoffice/core/menu.h"
#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "backoffice/core/startupviews.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace qem::widgets {
class TDSCollapsePanel;
}

namespace qem::backoffice::app {

struct MainFormHooks {
    // True when the start did not complete: the first activation then ends the program.
    std::function<bool()> endsAtFirstActivation;
    std::function<void()> endProgram;
    // Shows the idle close's countdown window modally.
    std::function<void()> openCountdown;
    // The close step, before the window goes.
    std::function<void()> closing;
};

class TfrmMainForm final : public QMainWindow, public core::MainWindowView {
    Q_OBJECT

public:
    TfrmMainForm(core::BackOfficeSession& session, core::OpenerRegistry& openers, core::IdleClose& idle,
                 MainFormHooks hooks, QWidget* parent = nullptr);

    void setCaption(std::string_view caption) override;
    void hideSlavePictures() override;
    void showSatelliteMenu(bool shown) override;

    // Greys every entry whose action has nothing registered, and enables the others.
    void refreshEntries();
    // The application's hint handler: the long part of the hint into the second panel.
    void ShowHintInStatusBar(const QString& hint);
    // The side panel's lines: the shift ranges per unit.
    void setShiftRanges(const std::vector<std::string>& lines);

    // The controls of an entry of the table; null for an entry of the other kind.
    QAction* menuItemOf(const core::MenuEntry& entry) const;
    QToolButton* pictureOf(const core::MenuEntry& entry) const;

    QLabel* hintPanel;
    QLabel* hintText;
    QToolBar* ToolBar1;
    widgets::TDSCollapsePanel* SidePanel;
    QListWidget* ListBox1;
    QTimer* TimerClose;

public slots:
    void TimerCloseTimer();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct EntryControl {
        const core::MenuEntry* entry;
        QAction* menuItem;
        QToolButton* picture;
    };

    void buildMenus();
    void buildPictures();
    void buildStatusBar();
    void buildSidePanel();
    void FormActivate();

    core::BackOfficeSession& session_;
    core::OpenerRegistry& openers_;
    core::IdleClose& idle_;
    MainFormHooks hooks_;
    std::vector<EntryControl> controls_;
    QMenu* satelliteMenu_ = nullptr;
    bool activated_ = false;
};

}  // namespace qem::backoffice::app
