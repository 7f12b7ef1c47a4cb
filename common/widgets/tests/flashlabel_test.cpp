/*
 * Drives TCustomLabel1 through its public calls inside a shown window. The tests call FlashTimer()
 * directly instead of waiting for the timer, so each change of visibility is checked at once,
 * while the timer itself is only asked for its state and interval.
 */
#include "common/widgets/flashlabel.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace qem::widgets {
namespace {

class FlashLabelTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so showing the window shows the label with it.
    FlashLabelTest() { window.show(); }

    QWidget window;
    TCustomLabel1& label = *new TCustomLabel1(&window);
};

TEST_F(FlashLabelTest, BlinksFromCreationAtEightHundredMilliseconds)
{
    EXPECT_TRUE(label.FlashEnabled());
    EXPECT_EQ(label.FlashRate(), 800);
    EXPECT_TRUE(label.flashTimer().isActive());
    EXPECT_EQ(label.flashTimer().interval(), 800);

    label.FlashTimer();
    EXPECT_TRUE(label.isHidden());
    label.FlashTimer();
    EXPECT_FALSE(label.isHidden());
}

TEST_F(FlashLabelTest, StoppingTheBlinkLeavesTheLabelVisible)
{
    label.FlashTimer();
    ASSERT_TRUE(label.isHidden());
    label.setFlashEnabled(false);
    EXPECT_FALSE(label.isHidden());
    EXPECT_FALSE(label.flashTimer().isActive());

    // The rate is changed while the blink is stopped and has to survive the restart.
    label.setFlashRate(400);
    EXPECT_EQ(label.flashTimer().interval(), 400);
    label.setFlashEnabled(true);
    EXPECT_TRUE(label.flashTimer().isActive());
    EXPECT_EQ(label.flashTimer().interval(), 400);
}

TEST_F(FlashLabelTest, AClickBeepsBeforeTheClickHandlerRuns)
{
    std::string order;
    label.Beep = [&] { order += "beep "; };
    QObject::connect(&label, &TCustomLabel1::clicked, [&] { order += "handler "; });
    label.setFlashEnabled(false);
    label.resize(80, 20);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(order, "beep handler ");
}

}  // namespace
}  // namespace qem::widgets
