// The close's window: it runs the close once for each arming, shows its steps and closes itself.

#include "till/core/tillsettingsfile.h"
#include "till/forecourt/pacing/tests/steppacer.h"
#include "till/shift/close/tests/closefixture.h"
#include "till/shift/close/ui/shiftclosewindow.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace qem::till::shift::close {
namespace {

class ShiftCloseWindow : public testing::ShiftCloseFixture {};

TEST_F(ShiftCloseWindow, F5sPathRunsTheCloseOnceAndTheWindowClosesItself)
{
    // Starts out false to show that showShiftClose does the arming itself.
    bool armed = false;
    EXPECT_EQ(showShiftClose(services(), armed), CloseOutcome::Closed);
    EXPECT_FALSE(armed);
    EXPECT_EQ(core::tillSettingsFile().text(settings::qempos::Main::ShiftNumber), "2");
}

TEST_F(ShiftCloseWindow, AnActivationThatIsNotArmedStartsNothing)
{
    bool armed = true;
    // The window is never shown and no event loop runs, so the direct call to FormActivate is the
    // only thing that can start the close.
    TfrmShiftC window(services(), armed);
    window.FormActivate();
    // The close has already ended when FormActivate returns, as nothing in this test holds back
    // its waits.
    ASSERT_EQ(window.outcome(), CloseOutcome::Closed);
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Busy changing shift no : 2 .... Please Wait...  Increment Shift number ");
    EXPECT_LE(window.Bar2->value(), TfrmShiftC::OverallMaximum);
    EXPECT_GT(window.Bar2->value(), 0);

    window.FormActivate();  // activated again after a dialog: the close does not run twice
    EXPECT_EQ(core::tillSettingsFile().text(settings::qempos::Main::ShiftNumber), "2");
    EXPECT_EQ(settings.CurrentShift, 2);
}

TEST_F(ShiftCloseWindow, EscapeWhileTheCloseWaitsOnThePumpsLeavesTheWindowUpAndTheCloseRunsOn)
{
    qem::till::forecourt::pacing::testing::StepPacer wire;
    // Set before services() is called, so that the close waits on this pacer and stays unfinished
    // until runAll.
    pollPacer = &wire;
    bool armed = true;
    TfrmShiftC window(services(), armed);
    window.show();
    // Called directly because the start queued by show() needs an event loop, which this test does
    // not run.
    window.FormActivate();
    ASSERT_TRUE(window.closeRunning()) << "the close waits on the pumps";

    window.reject();
    EXPECT_TRUE(window.isVisible());
    // Takes the other way into reject, through the dialog's close event.
    window.close();
    EXPECT_TRUE(window.isVisible());

    wire.runAll();
    EXPECT_FALSE(window.closeRunning());
    EXPECT_EQ(window.outcome(), CloseOutcome::Closed);
    EXPECT_EQ(core::tillSettingsFile().text(settings::qempos::Main::ShiftNumber), "2");
    // The window's own timer has not fired without an event loop, so the window is still up and
    // this call is what closes it.
    window.reject();
    EXPECT_FALSE(window.isVisible()) << "once the close has ended the window closes as ever";
}

}  // namespace
}  // namespace qem::till::shift::close
