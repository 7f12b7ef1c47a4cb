/*
 * Opens and closes the sale list panel over a stack table that the tests fill themselves, and
 * reads each list box back as plain strings. Sales go straight into the table, and the collapse
 * click that follows is what has to bring them into the lists. Ticks are made by calling the timer
 * handler directly, so the self-closing count is checked without waiting for real time.
 */
#include "till/forecourt/ui/pumpsalelistpanel.h"

#include "till/forecourt/ui/pumpdisplay.h"
#include "till/forecourt/ui/tests/stackstation.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace qem::till::forecourt::testing {
namespace {

class PumpSaleListPanelTest : public StackStation {
protected:
    QStringList lines(int pump) const
    {
        QStringList shown;
        const QListWidget& list = *panel.ListBox(pump);
        for (int row = 0; row < list.count(); ++row)
            shown << list.item(row)->text();
        return shown;
    }

    // Declared before the panel, which is constructed from it; members are built in declaration
    // order.
    PumpDisplay display{environment(20)};
    PumpSaleListPanel panel{display};
};

TEST_F(PumpSaleListPanelTest, StartsShutWithItsTimerStopped)
{
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(panel.height(), 40);
    EXPECT_FALSE(panel.Timer5().isActive());
    EXPECT_EQ(panel.objectName(), "DSCollapsePanel1");
}

TEST_F(PumpSaleListPanelTest, EveryOpeningShowsEachPumpsHeaderOnceAndItsStackedSales)
{
    stackSale(3, "224.90", "JOHN");
    stackSale(3, "20.00", "MARY");
    stackSale(17, "5.50", "ANN");
    // Three rounds would reveal an opening that appends to the rows of the one before, since the
    // header would then appear twice.
    for (int opening = 1; opening <= 3; ++opening) {
        panel.CollapseButtonClick();
        ASSERT_TRUE(panel.isOpen());
        // Twenty pumps fall in the 17 to 24 step of the open height, which is 281.
        EXPECT_EQ(panel.size(), QSize(793, 281));
        EXPECT_TRUE(panel.Timer5().isActive());
        // The amounts come back without trailing zeros: "224.90" is listed as 224.9 and "20.00" as
        // 20.
        EXPECT_EQ(lines(3), (QStringList{"PUMP 3", "224.9 JOHN", "20 MARY"})) << "opening " << opening;
        EXPECT_EQ(lines(17), (QStringList{"PUMP 17", "5.5 ANN"}));
        // The display counts 20 pumps, yet list 32 exists and carries its header.
        EXPECT_EQ(lines(32), QStringList{"PUMP 32"});
        panel.CollapseButtonClick();
        EXPECT_EQ(panel.height(), 40);
    }
}

TEST_F(PumpSaleListPanelTest, ListsFollowTheStackBetweenOpenings)
{
    stackSale(1, "10.00");
    panel.CollapseButtonClick();
    panel.CollapseButtonClick();
    clearStack();
    panel.CollapseButtonClick();
    EXPECT_EQ(lines(1), QStringList{"PUMP 1"});
}

TEST_F(PumpSaleListPanelTest, ClosesByItselfOnTheSixthTick)
{
    panel.CollapseButtonClick();
    for (int tick = 1; tick <= 5; ++tick)
        panel.Timer5Timer();
    EXPECT_TRUE(panel.isOpen());
    panel.Timer5Timer();
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.Timer5().isActive());
    EXPECT_EQ(panel.tickCount(), 0);
}

TEST_F(PumpSaleListPanelTest, ClosingByHandRestartsTheCountForTheNextOpening)
{
    panel.CollapseButtonClick();
    // Had these four ticks survived the closing by hand, the second of the five ticks below would
    // be the sixth in all and would shut the panel.
    for (int tick = 1; tick <= 4; ++tick)
        panel.Timer5Timer();
    panel.CollapseButtonClick();
    EXPECT_EQ(panel.tickCount(), 0);
    panel.CollapseButtonClick();
    for (int tick = 1; tick <= 5; ++tick)
        panel.Timer5Timer();
    EXPECT_TRUE(panel.isOpen());
}

}  // namespace
}  // namespace qem::till::forecourt::testing
