/*
 * Checks the main window against the table of menu entries: hints, greying, hidden pictures,
 * closing and the idle countdown. The fixture builds the window at the first call of window(), so
 * a test sets up the session and the openers before that call to have the constructor see them.
 * Tests that need hooks build their own window instead. Timers are driven by calling their
 * handlers.
 */
#include "backoffice/app/ui/mainform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::app {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

const core::MenuEntry& entryOf(core::Place place, std::string_view caption)
{
    // Captions are compared exactly, including the & that marks a shortcut key, and the place
    // tells a picture from a menu item.
    for (const core::MenuEntry& entry : core::MainWindowEntries())
        if (entry.place == place && entry.caption == caption)
            return entry;
    throw std::out_of_range(std::string(caption));
}

class MainFormTest : public ::testing::Test {
protected:
    TfrmMainForm& window()
    {
        if (!window_)
            window_ = std::make_unique<TfrmMainForm>(session, openers, idle, MainFormHooks{});
        return *window_;
    }

    std::vector<std::string> hiddenPictures()
    {
        std::vector<std::string> hidden;
        for (const core::MenuEntry& entry : core::MainWindowEntries())
            if (QToolButton* picture = window().pictureOf(entry); picture && picture->isHidden())
                hidden.emplace_back(entry.caption);
        return hidden;
    }

    core::BackOfficeSession session;
    core::OpenerRegistry openers;
    core::IdleClose idle;

private:
    // Declared after the session, the openers and the idle state, so the window is destroyed
    // before the objects it was built with.
    std::unique_ptr<TfrmMainForm> window_;
};

TEST_F(MainFormTest, TheHintLineShowsTheLongPartOfTheHintUnderTheMouse)
{
    EXPECT_EQ(window().windowTitle(), "MivoBack v 1.09");
    EXPECT_EQ(window().hintPanel->text(), "HINT :");
    EXPECT_EQ(window().hintPanel->width(), 50);

    QToolButton* journal = window().pictureOf(entryOf(core::Place::Picture, "Stock Journal"));
    // Stands in for the mouse: Qt sends this event when the pointer enters a widget, and passes it
    // up to the parents until one handles it.
    QStatusTipEvent hover(journal->statusTip());
    QApplication::sendEvent(journal, &hover);
    EXPECT_EQ(window().hintText->text(), "Capture Opening Quantity");

    QAction* purchase = window().menuItemOf(entryOf(core::Place::Menu, "Add Stock &Purchase"));
    // Makes the action send its status tip as it does when highlighted in an open menu.
    purchase->showStatusText(window().menuBar());
    EXPECT_EQ(window().hintText->text(), "Used to add stock to the existing available stock.");

    window().ShowHintInStatusBar("Short|Long part");
    // The text after the bar is the long part; "Short" is dropped.
    EXPECT_EQ(window().hintText->text(), "Long part");
}

TEST_F(MainFormTest, EntriesWithNothingRegisteredAreGreyedAndTheOthersRunIt)
{
    std::vector<std::string> opened;
    openers.add(core::Action::AddEditGroups, [&] { opened.emplace_back("groups"); });
    const core::MenuEntry& groupsPicture = entryOf(core::Place::Picture, "Add Groups");
    const core::MenuEntry& groupsMenu = entryOf(core::Place::Menu, "Add / &Edit Groups");
    const core::MenuEntry& losses = entryOf(core::Place::Picture, "Stock Loss");

    EXPECT_TRUE(window().pictureOf(groupsPicture)->isEnabled());
    EXPECT_TRUE(window().menuItemOf(groupsMenu)->isEnabled());
    EXPECT_FALSE(window().pictureOf(losses)->isEnabled());
    EXPECT_FALSE(window().menuItemOf(entryOf(core::Place::Menu, "&Help"))->isEnabled());
    // Exit works with no opener registered, because the window handles it itself.
    EXPECT_TRUE(window().menuItemOf(entryOf(core::Place::Menu, "E&xit"))->isEnabled());

    window().pictureOf(groupsPicture)->click();
    window().menuItemOf(groupsMenu)->trigger();
    // The picture and the menu item share one action, so both run the same opener.
    EXPECT_THAT(opened, ElementsAre("groups", "groups"));

    openers.add(core::Action::StockLoss, [] {});
    // An opener added after the window was built takes effect on the entries only with this call.
    window().refreshEntries();
    EXPECT_TRUE(window().pictureOf(losses)->isEnabled());
}

TEST_F(MainFormTest, ASecondSeatHidesThePeriodCloseAndTheShiftImportAndReconPictures)
{
    // Set before the first call of window(), so the constructor already hides the pictures.
    session.SlaveBackOffice = true;
    EXPECT_THAT(hiddenPictures(), UnorderedElementsAre("Close Period", "Import Shifts", "Shift Recon"));
    // Only the picture goes; the menu still offers the shift recon.
    EXPECT_TRUE(window().menuItemOf(entryOf(core::Place::Menu, "Recon Shift"))->isVisible());
}

TEST_F(MainFormTest, TheStartHidesTheSecondSeatPicturesAndShowsTheSecondSiteMenu)
{
    EXPECT_TRUE(hiddenPictures().empty());
    QAction* satellite = window().menuItemOf(entryOf(core::Place::Menu, "Import Satelite Shifts"));
    ASSERT_NE(satellite, nullptr);
    const auto satelliteMenuShown = [&] {
        for (QAction* menu : window().menuBar()->actions())
            if (menu->text() == "Satelite Fc")
                return menu->isVisible();
        // A missing menu also gives false, so the later true proves that it exists and is shown.
        return false;
    };
    EXPECT_FALSE(satelliteMenuShown());

    // The calls go through the interface that the start uses, not through the window's own type.
    core::MainWindowView& view = window();
    view.hideSlavePictures();
    view.showSatelliteMenu(true);
    EXPECT_THAT(hiddenPictures(), UnorderedElementsAre("Close Period", "Import Shifts", "Shift Recon"));
    EXPECT_TRUE(satelliteMenuShown());
    view.setCaption("MivoBack Ver. -> 20090622");
    EXPECT_EQ(window().windowTitle(), "MivoBack Ver. -> 20090622");
}

TEST_F(MainFormTest, ExitClosesTheWindowThroughItsCloseStep)
{
    int closings = 0;
    MainFormHooks hooks;
    hooks.closing = [&] { ++closings; };
    TfrmMainForm main(session, openers, idle, hooks);
    // The window has to be shown first, or the check that it is no longer visible would prove
    // nothing.
    main.show();
    main.menuItemOf(entryOf(core::Place::Menu, "E&xit"))->trigger();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(closings, 1);
}

TEST_F(MainFormTest, TheIdleTimerOpensTheCountdownAndRunsOnAfterAbort)
{
    int countdowns = 0;
    MainFormHooks hooks;
    hooks.openCountdown = [&] {
        ++countdowns;
        // The hook runs inside the timer handler, so the idle state is reset before the handler
        // goes on.
        idle.abort();  // the countdown window's Abort
    };
    TfrmMainForm main(session, openers, idle, hooks);
    // Fills the idle count directly, so the single handler call below is enough to open the
    // countdown.
    for (int tick = 0; tick < core::IdleClose::kIdleTicks; ++tick)
        idle.idleTick(true);
    main.TimerCloseTimer();
    EXPECT_EQ(countdowns, 1);
    EXPECT_TRUE(main.TimerClose->isActive());
    // The abort set the count back to 0, so a full idle period must pass before the next
    // countdown.
    EXPECT_EQ(idle.idleTicks(), 0);
}

}  // namespace
}  // namespace qem::backoffice::app
