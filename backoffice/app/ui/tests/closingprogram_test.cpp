/*
 * Drives the countdown window by calling its timer handler directly, so a whole minute passes
 * without waiting. It checks one tick, an abort that resets the display, and a full run to the
 * end.
 */
#include "backoffice/app/ui/closingprogram.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qem::backoffice::app {
namespace {

TEST(ClosingProgram, CountsTheMinuteDownAndEndsTheProgramUnlessAborted)
{
    core::IdleClose idle;
    int ends = 0;
    TfrmClosingProgram window(idle, [&] { ++ends; });
    EXPECT_EQ(window.windowTitle(), "Closing Program");
    window.show();
    EXPECT_TRUE(window.Timer1->isActive());
    window.Timer1Timer();
    EXPECT_EQ(window.lblclose->text(), "59");
    EXPECT_EQ(window.ProgressBar1->value(), 1);

    window.BitBtn1->click();
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.lblclose->text(), "60");
    EXPECT_EQ(window.ProgressBar1->value(), 0);
    EXPECT_TRUE(idle.idleTimerRunning());

    window.show();
    // The abort put the count back to 60, so the second run needs the full number of ticks.
    for (int tick = 0; tick < core::IdleClose::kCountdownTicks; ++tick)
        window.Timer1Timer();
    // The end callback runs once, and the stopped timer cannot call it again.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window.Timer1->isActive());
}

}  // namespace
}  // namespace qem::backoffice::app
